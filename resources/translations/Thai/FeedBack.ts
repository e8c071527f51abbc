<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>FeedBack</name>
    <message>
        <source>current_language</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่ใช่</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Object is too small</source>
        <translation>วัตถุมีขนาดเล็กเกินไป</translation>
    </message>
    <message>
        <source>Auto Scale</source>
        <translation>ปรับขนาดอัตโนมัติ</translation>
    </message>
    <message>
        <source>Import in inches</source>
        <translation>นำเข้าเป็นนิ้ว</translation>
    </message>
    <message>
        <source>Selected object is small. Do you want to scale it up?</source>
        <translation>วัตถุที่เลือกมีขนาดเล็ก ต้องการขยายขนาดหรือไม่</translation>
    </message>
    <message>
        <source>．Original size of the object is %1 X %2 X %3</source>
        <translation>．ขนาดเดิมของวัตถุ: %1 X %2 X %3</translation>
    </message>
    <message>
        <source>．Auto scale it to %1X %2 X %3</source>
        <translation>．ปรับขนาดอัตโนมัติเป็น (%1) X (%2) X (%3) mm³</translation>
    </message>
    <message>
        <source>．Import in inches (scale it to) %1X %2 X %3</source>
        <translation>．นำเข้าเป็นนิ้ว (ปรับขนาดเป็น) %1 X %2 X %3</translation>
    </message>
    <message>
        <source>Unable to find the image file when loading this model.

Please check that the image file is in the same folder as the 3D model file(.obj) and material file(.png)
Please check that material file (.mtl) has the correct image file name.</source>
        <translation>ไม่พบไฟล์รูปภาพขณะโหลดโมเดลนี้

โปรดตรวจสอบว่าไฟล์รูปภาพอยู่ในโฟลเดอร์เดียวกับไฟล์โมเดล 3 มิติ (.obj) และไฟล์วัสดุ (.png)
โปรดตรวจสอบว่าไฟล์วัสดุ (.mtl) ระบุชื่อไฟล์รูปภาพถูกต้อง</translation>
    </message>
    <message>
        <source>VOZazaro - Error</source>
        <translation>VOZazaro - ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Oops</source>
        <translation>ขออภัย!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>เปลี่ยนชื่อ</translation>
    </message>
    <message>
        <source>Unable to open the file. Log in with your DEZadiderar account to open the file. If this doesn&#x27;t work, try downloading the file again.</source>
        <translation>ไม่สามารถเปิดไฟล์ได้ โปรดเข้าสู่ระบบด้วยบัญชี DEZadiderar ของคุณเพื่อเปิดไฟล์ หากยังไม่ได้ผล ให้ลองดาวน์โหลดไฟล์อีกครั้ง</translation>
    </message>
    <message>
        <source>Do you want to save file before creating new project? If you don&#x27;t save, changes will be permanently lost.</source>
        <translation>พื้นที่ทำงานจะถูกรีเซ็ต ต้องการบันทึกวัตถุปัจจุบันตอนนี้หรือไม่</translation>
    </message>
    <message>
        <source>When loading this file format, the texture mapping information was lost, continue?</source>
        <translation>การบันทึกในรูปแบบไฟล์นี้จะทำให้ข้อมูลการแมปพื้นผิวสูญหาย เราแนะนำให้บันทึกโมเดลในรูปแบบ .obj หรือ .amf ต้องการบันทึกในรูปแบบไฟล์นี้ต่อหรือไม่</translation>
    </message>
    <message>
        <source>Workspace will be reset.</source>
        <translation>พื้นที่ทำงานจะถูกรีเซ็ต</translation>
    </message>
    <message>
        <source>Cannot render the selected file/nThe file has missing or damaged file contents.</source>
        <translation>ไม่สามารถแสดงไฟล์ที่เลือกได้
เนื้อหาของไฟล์ขาดหายหรือเสียหาย</translation>
    </message>
    <message>
        <source>Cannot save with this file format %1</source>
        <translation>ไม่สามารถบันทึกเป็นไฟล์รูปแบบ %1 ได้</translation>
    </message>
    <message>
        <source>．Original size of the object is (%1) X (%2) X (%3)</source>
        <translation>．ขนาดเดิมของวัตถุ: (%1) X (%2) X (%3) mm³</translation>
    </message>
    <message>
        <source>．Import in inches (Scale it to) (%1 X %2 X %3</source>
        <translation>．นำเข้าเป็นนิ้ว (ปรับขนาดเป็น) (%1) X (%2) X (%3) mm³</translation>
    </message>
    <message>
        <source>Object is too large. Do you want to auto resize object?</source>
        <translation>วัตถุมีขนาดใหญ่เกินไป ต้องการปรับขนาดวัตถุอัตโนมัติหรือไม่</translation>
    </message>
    <message>
        <source>Profile already existing, Overwrite or Rename?</source>
        <translation>มีโปรไฟล์นี้อยู่แล้ว ต้องการเขียนทับหรือเปลี่ยนชื่อ</translation>
    </message>
    <message>
        <source>VOZazaro can&#x27;t find or validate the file you are trying to open</source>
        <translation>VOZazaro ไม่พบหรือไม่สามารถตรวจสอบไฟล์ที่คุณพยายามเปิดได้</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThis file format is not supported.</source>
        <translation>ไม่สามารถเปิดไฟล์ที่เลือกได้
ไม่รองรับรูปแบบไฟล์นี้</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe file cannot be read. Check that it exists and that you are allowed to read it.</source>
        <translation>ไม่สามารถเปิดไฟล์ที่เลือกได้
ไม่สามารถอ่านไฟล์ได้ โปรดตรวจสอบว่าไฟล์มีอยู่และคุณมีสิทธิ์อ่านไฟล์นั้น</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe file uses parts of its format that are not supported.</source>
        <translation>ไม่สามารถเปิดไฟล์ที่เลือกได้
ไฟล์นี้ใช้ส่วนของรูปแบบไฟล์ที่ไม่รองรับ</translation>
    </message>
    <message>
        <source>Unable to find the material file (.mtl) when loading this model./n/nThe model is loaded without its colours. Please check that the material file named in the model file (.obj) is in the same folder as the model file.</source>
        <translation>ไม่พบไฟล์วัสดุ (.mtl) ขณะโหลดโมเดลนี้

โมเดลถูกโหลดโดยไม่มีสี โปรดตรวจสอบว่าไฟล์วัสดุที่ระบุในไฟล์โมเดล (.obj) อยู่ในโฟลเดอร์เดียวกับไฟล์โมเดล</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe 3MF package has no model part: the part that holds the 3D model is missing.</source>
        <translation>ไม่สามารถเปิดไฟล์ที่เลือกได้
แพ็กเกจ 3MF ไม่มีส่วนของโมเดล: ส่วนที่เก็บโมเดล 3D หายไป</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThis file is not a G-code file.</source>
        <translation>ไม่สามารถเปิดไฟล์ที่เลือกได้
ไฟล์นี้ไม่ใช่ไฟล์ G-code</translation>
    </message>
    <message>
        <source>Cannot open %1/nThere is no file of this name.</source>
        <translation>ไม่สามารถเปิด %1 ได้
ไม่มีไฟล์ชื่อนี้</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nOnly VRML97 (VRML V2.0) scenes can be opened. This file is VRML 1.0, Inventor, or uses nodes VRML97 does not have.</source>
        <translation>ไม่สามารถเปิดไฟล์ที่เลือกได้
เปิดได้เฉพาะฉาก VRML97 (VRML V2.0) เท่านั้น ไฟล์นี้เป็น VRML 1.0 หรือ Inventor หรือใช้โหนดที่ VRML97 ไม่มี</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe scene is too large: it makes more than 5,000,000 triangles, or its files hold more than 512 MB.</source>
        <translation>ไม่สามารถเปิดไฟล์ที่เลือกได้
ฉากมีขนาดใหญ่เกินไป: สร้างสามเหลี่ยมมากกว่า 5,000,000 รูป หรือไฟล์มีขนาดรวมเกิน 512 MB</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nReading the scene took longer than 3 minutes and was stopped.</source>
        <translation>ไม่สามารถเปิดไฟล์ที่เลือกได้
การอ่านฉากใช้เวลานานกว่า 3 นาทีจึงถูกหยุด</translation>
    </message>
    <message>
        <source>Unable to find an image file of this scene when loading it./n/nThe scene is loaded without that image. Please check that every image file named in the VRML scene (.wrl) is where the scene says, relative to the scene&apos;s own folder.</source>
        <translation>ไม่พบไฟล์รูปภาพของฉากนี้ขณะโหลด

ฉากถูกโหลดโดยไม่มีรูปภาพนั้น โปรดตรวจสอบว่าไฟล์รูปภาพทุกไฟล์ที่ระบุในฉาก VRML (.wrl) อยู่ในตำแหน่งที่ฉากระบุ โดยนับจากโฟลเดอร์ของฉากเอง</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe scene&apos;s files inline one another more than 8 levels deep, or a file inlines itself.</source>
        <translation>ไม่สามารถเปิดไฟล์ที่เลือกได้
ไฟล์ของฉากซ้อนกันลึกเกิน 8 ระดับ หรือมีไฟล์ที่ซ้อนตัวเอง</translation>
    </message>
    <message>
        <source>Cannot open %1/nThis is a device, a pipe or a socket, not a file.</source>
        <translation>ไม่สามารถเปิด %1 ได้
นี่คืออุปกรณ์ ไปป์ หรือซ็อกเก็ต ไม่ใช่ไฟล์</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe scene inlines %1, which is a device, a pipe or a socket, not a file.</source>
        <translation>ไม่สามารถเปิดไฟล์ที่เลือกได้
ฉากนี้ซ้อน %1 ซึ่งเป็นอุปกรณ์ ไปป์ หรือซ็อกเก็ต ไม่ใช่ไฟล์</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nA file the scene inlines is a device, a pipe or a socket, not a file.</source>
        <translation>ไม่สามารถเปิดไฟล์ที่เลือกได้
ไฟล์หนึ่งที่ฉากนี้ซ้อนอยู่เป็นอุปกรณ์ ไปป์ หรือซ็อกเก็ต ไม่ใช่ไฟล์</translation>
    </message>
</context>
</TS>
