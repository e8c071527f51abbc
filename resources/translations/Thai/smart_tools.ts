<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The strongest orientation could not be computed: the mesh tools are not available. The model was left as it was.</source>
        <translation>ไม่สามารถคำนวณการวางแนวที่แข็งแรงที่สุดได้: เครื่องมือเมชไม่พร้อมใช้งาน โมเดลยังคงเหมือนเดิม</translation>
    </message>
    <message>
        <source>The model could not be turned for less support: the mesh tools are not available. The model was left as it was.</source>
        <translation>ไม่สามารถหมุนโมเดลเพื่อลดส่วนรองรับได้: เครื่องมือเมชไม่พร้อมใช้งาน โมเดลยังคงเหมือนเดิม</translation>
    </message>
    <message>
        <source>The lamp shade could not be made from this model; the model was left as it was.</source>
        <translation>ไม่สามารถสร้างโคมไฟจากโมเดลนี้ได้ โมเดลยังคงเหมือนเดิม</translation>
    </message>
    <message>
        <source>The model could not be split; it was left as it was.</source>
        <translation>ไม่สามารถแบ่งโมเดลได้ โมเดลยังคงเหมือนเดิม</translation>
    </message>
</context>
</TS>
