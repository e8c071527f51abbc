<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>Top</name>
    <message>
        <source>current_language</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&#x27;Roboto,RobotoDraft,Helvetica,Arial,sans-serif&#x27;; font-size:13px; color:#5cbcca; background-color:#ffffff;&quot;&gt;Please select your printer type&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-family:&#x27;Roboto,RobotoDraft,Helvetica,Arial,sans-serif&#x27;; font-size:13px; color:#5cbcca; background-color:#ffffff;&quot;&gt;If you need to prepare files to print on another printer, you can change your printer here. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&#x27;Roboto,RobotoDraft,Helvetica,Arial,sans-serif&#x27;; font-size:13px; color:#5cbcca; background-color:#ffffff;&quot;&gt;프린터 종류를 선택하세요&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-family:&#x27;Roboto,RobotoDraft,Helvetica,Arial,sans-serif&#x27;; font-size:13px; color:#5cbcca; background-color:#ffffff;&quot;&gt;다른 프린터로 인쇄할 파일을 준비하려면 여기에서 프린터를 변경할 수 있습니다. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
