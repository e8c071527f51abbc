<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source> Shells before infills </source>
        <translation>Hüllen vor Füllung</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <source>Convex polygon</source>
        <translation>Konvexes Polygon</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Kühlen</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Follow Contour</source>
        <translation>Kontur folgen</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Heizen</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Honey Comb</source>
        <translation>Wabe</translation>
    </message>
    <message>
        <source>Infill Density</source>
        <translation>Fülldichte</translation>
    </message>
    <message>
        <source>Infill Only</source>
        <translation>Nur Füllung</translation>
    </message>
    <message>
        <source>Infill Type</source>
        <translation>Füllmuster</translation>
    </message>
    <message>
        <source>Infills before shells</source>
        <translation>Füllung vor Hüllen</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>Schichthöhe</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Schichten</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Nozzle Setting</source>
        <translation>Düseneinstellungen</translation>
    </message>
    <message>
        <source>OBJECT INFORMATION</source>
        <translation>OBJEKTINFORMATIONEN</translation>
    </message>
    <message>
        <source>Print Speed</source>
        <translation>Druckgeschwindigkeit</translation>
    </message>
    <message>
        <source>Print sequence</source>
        <translation>Druckreihenfolge</translation>
    </message>
    <message>
        <source>Raft Shape</source>
        <translation>Floßform</translation>
    </message>
    <message>
        <source>Raft Type</source>
        <translation>Floßtyp</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Rectilinear</source>
        <translation>Geradlinig</translation>
    </message>
    <message>
        <source>Seam Corner Preferences</source>
        <translation>Nahtposition</translation>
    </message>
    <message>
        <source>Shell Only</source>
        <translation>Nur Hülle</translation>
    </message>
    <message>
        <source>Smart Hiding</source>
        <translation>Intelligent verbergen</translation>
    </message>
    <message>
        <source>Support Type</source>
        <translation>Stützstruktur-Typ</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Dick</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Dünn</translation>
    </message>
    <message>
        <source>Wall Angle</source>
        <translation>Wandwinkel</translation>
    </message>
</context>
</TS>
