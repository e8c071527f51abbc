<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>Top</name>
    <message>
        <source>current_language</source>
        <translation>Ukranian</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&#x27;Roboto,RobotoDraft,Helvetica,Arial,sans-serif&#x27;; font-size:13px; color:#5cbcca; background-color:#ffffff;&quot;&gt;Please select your printer type&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-family:&#x27;Roboto,RobotoDraft,Helvetica,Arial,sans-serif&#x27;; font-size:13px; color:#5cbcca; background-color:#ffffff;&quot;&gt;If you need to prepare files to print on another printer, you can change your printer here. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&#x27;Roboto,RobotoDraft,Helvetica,Arial,sans-serif&#x27;; font-size:13px; color:#5cbcca; background-color:#ffffff;&quot;&gt;Виберіть тип принтера&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-family:&#x27;Roboto,RobotoDraft,Helvetica,Arial,sans-serif&#x27;; font-size:13px; color:#5cbcca; background-color:#ffffff;&quot;&gt;Якщо потрібно підготувати файли для іншого принтера, змініть принтер тут. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
