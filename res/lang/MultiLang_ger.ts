<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>MultiLang</name>
    <message>
        <source>100</source>
        <extracomment>OLE 初始化失败。请确保 OLE 库是正确的版本。</extracomment>
        <translation>OLE konnte nicht initialisiert werden. Bitte prüfen Sie die Version der OLE-Bibliotheken.</translation>
    </message>
    <message>
        <source>125</source>
        <extracomment>Customize...</extracomment>
        <translation>Anpassen...</translation>
    </message>
    <message>
        <source>205</source>
        <extracomment>&amp;Plain</extracomment>
        <translation>&amp;Schlicht</translation>
    </message>
    <message>
        <source>206</source>
        <extracomment>Office &amp;XP</extracomment>
        <translation>Office &amp;XP</translation>
    </message>
    <message>
        <source>207</source>
        <extracomment>&amp;Desktop</extracomment>
        <translation>&amp;Desktop</translation>
    </message>
    <message>
        <source>208</source>
        <extracomment>Office 200&amp;3</extracomment>
        <translation>Office 200&amp;3</translation>
    </message>
    <message>
        <source>209</source>
        <extracomment>Visual Studio 200&amp;5</extracomment>
        <translation>Visual Studio 200&amp;5</translation>
    </message>
    <message>
        <source>210</source>
        <extracomment>Visual Studio 200&amp;8</extracomment>
        <translation>Visual Studio 200&amp;8</translation>
    </message>
    <message>
        <source>215</source>
        <extracomment>Office 2007 &amp;Blue</extracomment>
        <translation>Office 2007 &amp;Blau</translation>
    </message>
    <message>
        <source>216</source>
        <extracomment>Office 2007 Blac&amp;k</extracomment>
        <translation>Office 2007 &amp;Schwarz</translation>
    </message>
    <message>
        <source>217</source>
        <extracomment>Office 2007 &amp;Silver</extracomment>
        <translation>Office 2007 S&amp;ilber</translation>
    </message>
    <message>
        <source>218</source>
        <extracomment>Office 2007 &amp;Aqua</extracomment>
        <translation>Office 2007 &amp;Aqua</translation>
    </message>
    <message>
        <source>219</source>
        <extracomment>&amp;Windows 7</extracomment>
        <translation>&amp;Windows 7</translation>
    </message>
    <message>
        <source>306</source>
        <extracomment>Edit</extracomment>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>325</source>
        <extracomment>:/artwork/explanation-325-en.svg</extracomment>
        <translation>:/artwork/explanation-325-ger.svg</translation>
    </message>
    <message>
        <source>500</source>
        <extracomment>Varnel Anti-Snoring Pillow Data Monitor Tool - v1.8.1</extracomment>
        <translation>Varnel Anti-Schnarch-Kissen Datenmonitor - v1.8.1</translation>
    </message>
    <message>
        <source>501</source>
        <extracomment>START</extracomment>
        <translation>START</translation>
    </message>
    <message>
        <source>502</source>
        <extracomment>Recording Schedule</extracomment>
        <translation>Aufnahmeplan</translation>
    </message>
    <message>
        <source>503</source>
        <extracomment>START Time</extracomment>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>504</source>
        <extracomment>START Date</extracomment>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>505</source>
        <extracomment>END Time(Per day)</extracomment>
        <translation>Endzeit (pro Tag)</translation>
    </message>
    <message>
        <source>506</source>
        <extracomment>END Date</extracomment>
        <translation>Enddatum</translation>
    </message>
    <message>
        <source>507</source>
        <extracomment>REMARKS</extracomment>
        <translation>BEMERKUNGEN</translation>
    </message>
    <message>
        <source>508</source>
        <extracomment>LIVE ACTION MONITOR</extracomment>
        <translation>LIVE-AKTIONSMONITOR</translation>
    </message>
    <message>
        <source>509</source>
        <extracomment>LIVE SNORING MONITOR</extracomment>
        <translation>LIVE-SCHNARCHMONITOR</translation>
    </message>
    <message>
        <source>510</source>
        <extracomment>Heavy snoring</extracomment>
        <translation>Starkes Schnarchen</translation>
    </message>
    <message>
        <source>511</source>
        <extracomment>Significant snoring</extracomment>
        <translation>Deutliches Schnarchen</translation>
    </message>
    <message>
        <source>512</source>
        <extracomment>Moderate to significant snoring</extracomment>
        <translation>Mäßiges bis deutliches Schnarchen</translation>
    </message>
    <message>
        <source>513</source>
        <extracomment>Moderate snoring</extracomment>
        <translation>Mäßiges Schnarchen</translation>
    </message>
    <message>
        <source>514</source>
        <extracomment>Light snoring</extracomment>
        <translation>Leichtes Schnarchen</translation>
    </message>
    <message>
        <source>515</source>
        <extracomment>No snoring</extracomment>
        <translation>Kein Schnarchen</translation>
    </message>
    <message>
        <source>516</source>
        <extracomment>LIVE SENSOR MONITOR</extracomment>
        <translation>LIVE-SENSORMONITOR</translation>
    </message>
    <message>
        <source>517</source>
        <extracomment>Data Analysis</extracomment>
        <translation>Datenanalyse</translation>
    </message>
    <message>
        <source>518</source>
        <extracomment>USB connection is not established ,recording can not be launched</extracomment>
        <translation>Keine USB-Verbindung, die Aufnahme kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>519</source>
        <extracomment>Recording</extracomment>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>520</source>
        <extracomment>Remaining Recording Time</extracomment>
        <translation>Verbleibende Aufnahmezeit</translation>
    </message>
    <message>
        <source>521</source>
        <extracomment>Time left until START Recording</extracomment>
        <translation>Zeit bis zum Aufnahmestart</translation>
    </message>
    <message>
        <source>522</source>
        <extracomment>STOP</extracomment>
        <translation>STOPP</translation>
    </message>
    <message>
        <source>523</source>
        <extracomment>USB connection is failed at time</extracomment>
        <translation>USB-Verbindung unterbrochen um</translation>
    </message>
    <message>
        <source>524</source>
        <extracomment>The scheduled end date shall not be ealier than the start date,please check the filled date before launching the schedule!</extracomment>
        <translation>Das geplante Enddatum darf nicht vor dem Startdatum liegen. Bitte prüfen Sie die Daten, bevor Sie den Plan starten!</translation>
    </message>
    <message>
        <source>525</source>
        <extracomment>The scheduled date expires and the schedule will never happen, please check the filled date before launching the schedule!</extracomment>
        <translation>Der geplante Zeitraum ist abgelaufen, der Plan würde nie ausgeführt. Bitte prüfen Sie die Daten, bevor Sie den Plan starten!</translation>
    </message>
    <message>
        <source>526</source>
        <extracomment>No recording file is associated, please input file firstly!</extracomment>
        <translation>Keine Aufnahmedatei angegeben, bitte zuerst eine Datei eingeben!</translation>
    </message>
    <message>
        <source>527</source>
        <extracomment>Varnel Anti-Snoring Pillow Data Analysis Tool - v1.8.1</extracomment>
        <translation>Varnel Anti-Schnarch-Kissen Datenanalyse - v1.8.1</translation>
    </message>
    <message>
        <source>528</source>
        <extracomment>Snoring</extracomment>
        <translation>Schnarchen</translation>
    </message>
    <message>
        <source>529</source>
        <extracomment>Level</extracomment>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>530</source>
        <extracomment>Head</extracomment>
        <translation>Kopf</translation>
    </message>
    <message>
        <source>531</source>
        <extracomment>Position</extracomment>
        <translation>Position</translation>
    </message>
    <message>
        <source>532</source>
        <extracomment>Pillow</extracomment>
        <translation>Kissen</translation>
    </message>
    <message>
        <source>533</source>
        <extracomment>Action</extracomment>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>535</source>
        <extracomment>Night Recording Selection</extracomment>
        <translation>Nachtaufnahme</translation>
    </message>
    <message>
        <source>536</source>
        <extracomment>End Time(next)</extracomment>
        <translation>Endzeit (nächste)</translation>
    </message>
    <message>
        <source>537</source>
        <extracomment>Total Actual Snoring Time</extracomment>
        <translation>Tatsächliche Schnarchzeit</translation>
    </message>
    <message>
        <source>538</source>
        <extracomment>Total Pillow Action Time</extracomment>
        <translation>Gesamte Kissenaktionszeit</translation>
    </message>
    <message>
        <source>541</source>
        <extracomment>Effectiveness</extracomment>
        <translation>Wirksamkeit</translation>
    </message>
    <message>
        <source>543</source>
        <extracomment>Print</extracomment>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>544</source>
        <extracomment>Back</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>545</source>
        <extracomment>Explanation</extracomment>
        <translation>Erklärung</translation>
    </message>
    <message>
        <source>546</source>
        <extracomment>OK</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>547</source>
        <extracomment>Information</extracomment>
        <translation>Information</translation>
    </message>
    <message>
        <source>548</source>
        <extracomment>recording quit</extracomment>
        <translation>Aufnahme beendet</translation>
    </message>
    <message>
        <source>550</source>
        <extracomment>&amp;File</extracomment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>551</source>
        <extracomment>&amp;Open...	Ctrl+O</extracomment>
        <translation>Ö&amp;ffnen...	Ctrl+O</translation>
    </message>
    <message>
        <source>552</source>
        <extracomment>&amp;Print...	Ctrl+P</extracomment>
        <translation>&amp;Drucken...	Ctrl+P</translation>
    </message>
    <message>
        <source>553</source>
        <extracomment>Print Pre&amp;view</extracomment>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>554</source>
        <extracomment>P&amp;rint Setup...</extracomment>
        <translation>Drucker&amp;einrichtung...</translation>
    </message>
    <message>
        <source>555</source>
        <extracomment>E&amp;xit</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>556</source>
        <extracomment>%1 - nights: %2</extracomment>
        <translation>%1 - Nächte: %2</translation>
    </message>
    <message>
        <source>557</source>
        <extracomment>&amp;View</extracomment>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>558</source>
        <extracomment>&amp;Look</extracomment>
        <translation>&amp;Erscheinungsbild</translation>
    </message>
    <message>
        <source>559</source>
        <extracomment>&amp;Help</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>560</source>
        <extracomment>Cu&amp;t	Ctrl+X</extracomment>
        <translation>&amp;Ausschneiden	Ctrl+X</translation>
    </message>
    <message>
        <source>561</source>
        <extracomment>&amp;Copy	Ctrl+C</extracomment>
        <translation>&amp;Kopieren	Ctrl+C</translation>
    </message>
    <message>
        <source>562</source>
        <extracomment>&amp;Paste	Ctrl+V</extracomment>
        <translation>&amp;Einfügen	Ctrl+V</translation>
    </message>
    <message>
        <source>563</source>
        <extracomment>&amp;About Dormivo...</extracomment>
        <translation>&amp;Über Dormivo...</translation>
    </message>
    <message>
        <source>570</source>
        <extracomment>&amp;Nights overview...	Ctrl+N</extracomment>
        <translation>&amp;Nächteübersicht...	Ctrl+N</translation>
    </message>
    <message>
        <source>571</source>
        <extracomment>Nights overview - %1</extracomment>
        <translation>Nächteübersicht - %1</translation>
    </message>
    <message>
        <source>572</source>
        <extracomment>Total actual snoring time (min)</extracomment>
        <translation>Tatsächliche Schnarchzeit gesamt (min)</translation>
    </message>
    <message>
        <source>573</source>
        <extracomment>Total pillow action time (min)</extracomment>
        <translation>Kissenaktionszeit gesamt (min)</translation>
    </message>
    <message>
        <source>574</source>
        <extracomment>Effectiveness (%)</extracomment>
        <translation>Wirksamkeit (%)</translation>
    </message>
    <message>
        <source>575</source>
        <extracomment>No figures (NA)</extracomment>
        <translation>Keine Werte (NA)</translation>
    </message>
    <message>
        <source>576</source>
        <extracomment>%1
Range: %2 - %3
TAS: %4
TPA: %5
Effectiveness: %6</extracomment>
        <translation>%1
Bereich: %2 - %3
TAS: %4
TPA: %5
Wirksamkeit: %6</translation>
    </message>
    <message>
        <source>577</source>
        <extracomment>Nights read: %1...</extracomment>
        <translation>Gelesene Nächte: %1...</translation>
    </message>
    <message>
        <source>578</source>
        <extracomment>Cancelled; nights read: %1</extracomment>
        <translation>Abgebrochen; gelesene Nächte: %1</translation>
    </message>
    <message>
        <source>579</source>
        <extracomment>Cancel</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>590</source>
        <extracomment>The recording changed since its nights were listed: they were read again.</extracomment>
        <translation>Die Aufzeichnung hat sich geändert, seit ihre Nächte gelistet wurden: sie wurden neu gelesen.</translation>
    </message>
    <message>
        <source>600</source>
        <extracomment>&amp;Statistics...	Ctrl+T</extracomment>
        <translation>&amp;Statistik...	Ctrl+T</translation>
    </message>
    <message>
        <source>601</source>
        <extracomment>Statistics - %1</extracomment>
        <translation>Statistik - %1</translation>
    </message>
    <message>
        <source>602</source>
        <extracomment>Last night</extracomment>
        <translation>Letzte Nacht</translation>
    </message>
    <message>
        <source>603</source>
        <extracomment>Last 7 days</extracomment>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>604</source>
        <extracomment>Last 30 days</extracomment>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <source>605</source>
        <extracomment>Last 90 days</extracomment>
        <translation>Letzte 90 Tage</translation>
    </message>
    <message>
        <source>606</source>
        <extracomment>Last 365 days</extracomment>
        <translation>Letzte 365 Tage</translation>
    </message>
    <message>
        <source>607</source>
        <extracomment>All nights</extracomment>
        <translation>Alle Nächte</translation>
    </message>
    <message>
        <source>608</source>
        <extracomment>&amp;From:</extracomment>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <source>609</source>
        <extracomment>&amp;To:</extracomment>
        <translation>&amp;Bis:</translation>
    </message>
    <message>
        <source>610</source>
        <extracomment>C&amp;opy</extracomment>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>611</source>
        <extracomment>Nights</extracomment>
        <translation>Nächte</translation>
    </message>
    <message>
        <source>612</source>
        <extracomment>Dates</extracomment>
        <translation>Kalendertage</translation>
    </message>
    <message>
        <source>613</source>
        <extracomment>Nights with figures</extracomment>
        <translation>Nächte mit Werten</translation>
    </message>
    <message>
        <source>614</source>
        <extracomment>Time on the pillow</extracomment>
        <translation>Zeit auf dem Kissen</translation>
    </message>
    <message>
        <source>615</source>
        <extracomment>Time on the pillow per date (mean)</extracomment>
        <translation>Zeit auf dem Kissen je Kalendertag (Mittel)</translation>
    </message>
    <message>
        <source>616</source>
        <extracomment>Snoring time</extracomment>
        <translation>Schnarchzeit</translation>
    </message>
    <message>
        <source>617</source>
        <extracomment>Snoring per hour on the pillow</extracomment>
        <translation>Schnarchen pro Stunde auf dem Kissen</translation>
    </message>
    <message>
        <source>618</source>
        <extracomment>Effectiveness (mean)</extracomment>
        <translation>Wirksamkeit (Mittelwert)</translation>
    </message>
    <message>
        <source>619</source>
        <extracomment>Effectiveness (median)</extracomment>
        <translation>Wirksamkeit (Median)</translation>
    </message>
    <message>
        <source>620</source>
        <extracomment>Longest snoring run</extracomment>
        <translation>Längste Schnarchphase</translation>
    </message>
    <message>
        <source>621</source>
        <extracomment>%1: share of time on the pillow</extracomment>
        <translation>%1: Anteil an der Zeit auf dem Kissen</translation>
    </message>
    <message>
        <source>622</source>
        <extracomment>%1: snoring per hour</extracomment>
        <translation>%1: Schnarchen pro Stunde</translation>
    </message>
    <message>
        <source>623</source>
        <extracomment>Right third</extracomment>
        <translation>Rechtes Drittel</translation>
    </message>
    <message>
        <source>624</source>
        <extracomment>Middle third</extracomment>
        <translation>Mittleres Drittel</translation>
    </message>
    <message>
        <source>625</source>
        <extracomment>Left third</extracomment>
        <translation>Linkes Drittel</translation>
    </message>
    <message>
        <source>626</source>
        <extracomment>right third</extracomment>
        <translation>rechten Drittel</translation>
    </message>
    <message>
        <source>627</source>
        <extracomment>middle third</extracomment>
        <translation>mittleren Drittel</translation>
    </message>
    <message>
        <source>628</source>
        <extracomment>left third</extracomment>
        <translation>linken Drittel</translation>
    </message>
    <message>
        <source>629</source>
        <extracomment>%1 min/h</extracomment>
        <translation>%1 min/h</translation>
    </message>
    <message>
        <source>630</source>
        <extracomment>%1 (n = %2)</extracomment>
        <translation>%1 (n = %2)</translation>
    </message>
    <message>
        <source>631</source>
        <extracomment>Nights with “%1”: snoring per hour</extracomment>
        <translation>Nächte mit „%1“: Schnarchen pro Stunde</translation>
    </message>
    <message>
        <source>632</source>
        <extracomment>Nights without “%1”: snoring per hour</extracomment>
        <translation>Nächte ohne „%1“: Schnarchen pro Stunde</translation>
    </message>
    <message>
        <source>633</source>
        <extracomment>Nights with “%1”: effectiveness</extracomment>
        <translation>Nächte mit „%1“: Wirksamkeit</translation>
    </message>
    <message>
        <source>634</source>
        <extracomment>Nights without “%1”: effectiveness</extracomment>
        <translation>Nächte ohne „%1“: Wirksamkeit</translation>
    </message>
    <message>
        <source>635</source>
        <extracomment>%1: snoring per hour on the %2: %3, on the %4: %5.</extracomment>
        <translation>%1: Schnarchen pro Stunde im %2: %3, im %4: %5.</translation>
    </message>
    <message>
        <source>636</source>
        <extracomment>%1: snoring per hour on nights with “%2”: %3 (n = %4), without: %5 (n = %6).</extracomment>
        <translation>%1: Schnarchen pro Stunde in Nächten mit „%2“: %3 (n = %4), ohne: %5 (n = %6).</translation>
    </message>
    <message>
        <source>637</source>
        <extracomment>%1: no figure stands out from the others of its kind.</extracomment>
        <translation>%1: Kein Wert hebt sich von den anderen seiner Art ab.</translation>
    </message>
    <message>
        <source>638</source>
        <extracomment>%1: no night lies in this period.</extracomment>
        <translation>%1: In diesem Zeitraum liegt keine Nacht.</translation>
    </message>
    <message>
        <source>639</source>
        <extracomment>Chosen range</extracomment>
        <translation>Gewählter Zeitraum</translation>
    </message>
    <message>
        <source>640</source>
        <extracomment>&amp;Events of this night	Ctrl+E</extracomment>
        <translation>&amp;Ereignisse dieser Nacht	Ctrl+E</translation>
    </message>
    <message>
        <source>641</source>
        <extracomment>&amp;Journal...	Ctrl+J</extracomment>
        <translation>&amp;Tagebuch...	Ctrl+J</translation>
    </message>
    <message>
        <source>642</source>
        <extracomment>Events of this night - %1</extracomment>
        <translation>Ereignisse dieser Nacht - %1</translation>
    </message>
    <message>
        <source>643</source>
        <extracomment>Snoring episodes: %1, together %2, longest %3.  Actions followed by quiet: %4 of %5.</extracomment>
        <translation>Schnarchphasen: %1, zusammen %2, längste %3.  Aktionen mit Ruhe danach: %4 von %5.</translation>
    </message>
    <message>
        <source>644</source>
        <extracomment>&amp;Snoring episodes</extracomment>
        <translation>&amp;Schnarchphasen</translation>
    </message>
    <message>
        <source>645</source>
        <extracomment>&amp;Pillow actions</extracomment>
        <translation>&amp;Kissenaktionen</translation>
    </message>
    <message>
        <source>646</source>
        <extracomment>&amp;Link gaps</extracomment>
        <translation>&amp;Verbindungslücken</translation>
    </message>
    <message>
        <source>647</source>
        <extracomment>S&amp;ort by:</extracomment>
        <translation>S&amp;ortieren nach:</translation>
    </message>
    <message>
        <source>648</source>
        <extracomment>Time</extracomment>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>649</source>
        <extracomment>Duration, longest first</extracomment>
        <translation>Dauer, längste zuerst</translation>
    </message>
    <message>
        <source>650</source>
        <extracomment>Event</extracomment>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>651</source>
        <extracomment>Start</extracomment>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>652</source>
        <extracomment>End</extracomment>
        <translation>Ende</translation>
    </message>
    <message>
        <source>653</source>
        <extracomment>Duration</extracomment>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>654</source>
        <extracomment>Peak level / state</extracomment>
        <translation>Höchste Stufe / Zustand</translation>
    </message>
    <message>
        <source>655</source>
        <extracomment>Snoring stopped</extracomment>
        <translation>Schnarchen beendet</translation>
    </message>
    <message>
        <source>656</source>
        <extracomment>Snoring episode</extracomment>
        <translation>Schnarchphase</translation>
    </message>
    <message>
        <source>657</source>
        <extracomment>Pillow action</extracomment>
        <translation>Kissenaktion</translation>
    </message>
    <message>
        <source>658</source>
        <extracomment>Link gap</extracomment>
        <translation>Verbindungslücke</translation>
    </message>
    <message>
        <source>659</source>
        <extracomment>yes</extracomment>
        <translation>ja</translation>
    </message>
    <message>
        <source>660</source>
        <extracomment>no</extracomment>
        <translation>nein</translation>
    </message>
    <message>
        <source>661</source>
        <extracomment>Select on the &amp;chart</extracomment>
        <translation>Im &amp;Diagramm wählen</translation>
    </message>
    <message>
        <source>662</source>
        <extracomment>&amp;Journal...</extracomment>
        <translation>&amp;Tagebuch...</translation>
    </message>
    <message>
        <source>663</source>
        <extracomment>Journal: %1</extracomment>
        <translation>Tagebuch: %1</translation>
    </message>
    <message>
        <source>664</source>
        <extracomment>No journal entry for this night.</extracomment>
        <translation>Kein Tagebucheintrag für diese Nacht.</translation>
    </message>
    <message>
        <source>665</source>
        <extracomment>Journal - %1</extracomment>
        <translation>Tagebuch - %1</translation>
    </message>
    <message>
        <source>666</source>
        <extracomment>Tags</extracomment>
        <translation>Stichwörter</translation>
    </message>
    <message>
        <source>667</source>
        <extracomment>Alcohol</extracomment>
        <translation>Alkohol</translation>
    </message>
    <message>
        <source>668</source>
        <extracomment>Late meal</extracomment>
        <translation>Spätes Essen</translation>
    </message>
    <message>
        <source>669</source>
        <extracomment>Congestion</extracomment>
        <translation>Verstopfte Nase</translation>
    </message>
    <message>
        <source>670</source>
        <extracomment>Medication</extracomment>
        <translation>Medikamente</translation>
    </message>
    <message>
        <source>671</source>
        <extracomment>Exercise</extracomment>
        <translation>Sport</translation>
    </message>
    <message>
        <source>672</source>
        <extracomment>Stress</extracomment>
        <translation>Stress</translation>
    </message>
    <message>
        <source>673</source>
        <extracomment>Other position aids</extracomment>
        <translation>Andere Lagerungshilfen</translation>
    </message>
    <message>
        <source>674</source>
        <extracomment>&amp;Own tag:</extracomment>
        <translation>&amp;Eigenes Stichwort:</translation>
    </message>
    <message>
        <source>675</source>
        <extracomment>&amp;Add</extracomment>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>676</source>
        <extracomment>&amp;Note:</extracomment>
        <translation>&amp;Notiz:</translation>
    </message>
    <message>
        <source>677</source>
        <extracomment>The journal %1 could not be written: %2

What you typed is kept; press OK again once the journal can be written.</extracomment>
        <translation>Das Tagebuch %1 konnte nicht geschrieben werden: %2

Das Eingegebene bleibt erhalten; drücken Sie erneut OK, sobald das Tagebuch geschrieben werden kann.</translation>
    </message>
    <message>
        <source>780</source>
        <extracomment>Night chart</extracomment>
        <translation>Nachtdiagramm</translation>
    </message>
    <message>
        <source>781</source>
        <extracomment>Night %1, range %2 to %3: total actual snoring time %4, total pillow action time %5, effectiveness %6</extracomment>
        <translation>Nacht %1, Bereich %2 bis %3: tatsächliche Schnarchzeit %4, gesamte Kissenaktionszeit %5, Wirksamkeit %6</translation>
    </message>
    <message>
        <source>782</source>
        <extracomment>The .gnf file recordings are appended to; Data Analysis reads it</extracomment>
        <translation>Die .gnf-Datei, an die Aufzeichnungen angehängt werden; die Datenanalyse liest sie</translation>
    </message>
    <message>
        <source>783</source>
        <extracomment>Opens a dialog to choose the recording file</extracomment>
        <translation>Öffnet einen Dialog zur Wahl der Aufzeichnungsdatei</translation>
    </message>
    <message>
        <source>784</source>
        <extracomment>No longer found, removed from the recent files: %1</extracomment>
        <translation>Nicht mehr gefunden, aus den zuletzt geöffneten Dateien entfernt: %1</translation>
    </message>
    <message>
        <source>800</source>
        <extracomment>Recording is not started: %1 can not be opened (%2), nor can the default file %3 (%4).</extracomment>
        <translation>Die Aufnahme wird nicht gestartet: %1 kann nicht geöffnet werden (%2), die Standarddatei %3 ebenso wenig (%4).</translation>
    </message>
    <message>
        <source>801</source>
        <extracomment>Recording is not started: %1 can not be opened (%2).</extracomment>
        <translation>Die Aufnahme wird nicht gestartet: %1 kann nicht geöffnet werden (%2).</translation>
    </message>
    <message>
        <source>802</source>
        <extracomment>permission denied</extracomment>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>803</source>
        <extracomment>the folder does not exist</extracomment>
        <translation>der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>804</source>
        <extracomment>the disk is full</extracomment>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>805</source>
        <extracomment>The schedule is cancelled.</extracomment>
        <translation>Der Aufnahmeplan ist abgebrochen.</translation>
    </message>
    <message>
        <source>806</source>
        <extracomment>The pillow's port %1 was refused: join the %2 group and log in again.</extracomment>
        <translation>Der Zugriff auf den Anschluss %1 des Kissens wurde verweigert: Treten Sie der Gruppe %2 bei und melden Sie sich neu an.</translation>
    </message>
    <message>
        <source>807</source>
        <extracomment>Permission to open %1 was refused. Add the user to the %2 group (sudo usermod -aG %2 $USER), then log out and in again.</extracomment>
        <translation>Das Öffnen von %1 wurde nicht erlaubt. Fügen Sie den Benutzer der Gruppe %2 hinzu (sudo usermod -aG %2 $USER), melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <source>808</source>
        <extracomment>Free software under GPL-3.0-or-later</extracomment>
        <translation>Freie Software unter der GPL-3.0-or-later</translation>
    </message>
    <message>
        <source>830</source>
        <extracomment>Bucket %1: empty, past the end of the night</extracomment>
        <translation>Abschnitt %1: leer, nach dem Ende der Nacht</translation>
    </message>
    <message>
        <source>831</source>
        <extracomment>%1  Bucket %2: pillow link lost, no data</extracomment>
        <translation>%1  Abschnitt %2: Verbindung zum Kissen unterbrochen, keine Daten</translation>
    </message>
    <message>
        <source>832</source>
        <extracomment>%1  Bucket %2: snoring level %3, sensor cells %4, pillow action %5</extracomment>
        <translation>%1  Abschnitt %2: Schnarchstufe %3, Sensorfelder %4, Kissenaktion %5</translation>
    </message>
    <message>
        <source>833</source>
        <extracomment>none</extracomment>
        <translation>keine</translation>
    </message>
    <message>
        <source>834</source>
        <extracomment>USB connection lamp</extracomment>
        <translation>USB-Verbindungslampe</translation>
    </message>
    <message>
        <source>835</source>
        <extracomment>Grey: the pillow is not connected</extracomment>
        <translation>Grau: das Kissen ist nicht verbunden</translation>
    </message>
    <message>
        <source>836</source>
        <extracomment>Green: the pillow is connected and sends data</extracomment>
        <translation>Grün: das Kissen ist verbunden und sendet Daten</translation>
    </message>
    <message>
        <source>837</source>
        <extracomment>Yellow: waiting for the scheduled START Time</extracomment>
        <translation>Gelb: wartet auf die geplante Startzeit</translation>
    </message>
    <message>
        <source>838</source>
        <extracomment>Sensor cell %1</extracomment>
        <translation>Sensorfeld %1</translation>
    </message>
    <message>
        <source>839</source>
        <extracomment>The head rests on this cell</extracomment>
        <translation>Der Kopf liegt auf diesem Feld</translation>
    </message>
    <message>
        <source>840</source>
        <extracomment>Free</extracomment>
        <translation>Frei</translation>
    </message>
    <message>
        <source>841</source>
        <extracomment>Snoring level row: %1</extracomment>
        <translation>Zeile der Schnarchstufe: %1</translation>
    </message>
    <message>
        <source>842</source>
        <extracomment>Reached by the snoring level</extracomment>
        <translation>Von der Schnarchstufe erreicht</translation>
    </message>
    <message>
        <source>843</source>
        <extracomment>Not reached</extracomment>
        <translation>Nicht erreicht</translation>
    </message>
    <message>
        <source>844</source>
        <extracomment>Pillow action picture</extracomment>
        <translation>Bild der Kissenaktion</translation>
    </message>
    <message>
        <source>845</source>
        <extracomment>The head at rest</extracomment>
        <translation>Der Kopf in Ruhe</translation>
    </message>
    <message>
        <source>846</source>
        <extracomment>The pillow acts, seen from behind</extracomment>
        <translation>Das Kissen wirkt, von hinten gesehen</translation>
    </message>
    <message>
        <source>847</source>
        <extracomment>The pillow acts, seen from the side</extracomment>
        <translation>Das Kissen wirkt, von der Seite gesehen</translation>
    </message>
    <message>
        <source>848</source>
        <extracomment>Recording file</extracomment>
        <translation>Aufzeichnungsdatei</translation>
    </message>
    <message>
        <source>849</source>
        <extracomment>Choose the recording file</extracomment>
        <translation>Aufzeichnungsdatei wählen</translation>
    </message>
    <message>
        <source>700</source>
        <extracomment>&amp;Period:</extracomment>
        <translation>&amp;Zeitraum:</translation>
    </message>
    <message>
        <source>705</source>
        <extracomment>Chosen dates</extracomment>
        <translation>Gewählte Tage</translation>
    </message>
    <message>
        <source>708</source>
        <extracomment>&amp;Bars:</extracomment>
        <translation>B&amp;alken:</translation>
    </message>
    <message>
        <source>709</source>
        <extracomment>Per night</extracomment>
        <translation>Je Nacht</translation>
    </message>
    <message>
        <source>710</source>
        <extracomment>Per week</extracomment>
        <translation>Je Woche</translation>
    </message>
    <message>
        <source>711</source>
        <extracomment>Per month</extracomment>
        <translation>Je Monat</translation>
    </message>
    <message>
        <source>712</source>
        <extracomment>Snoring per hour on the pillow, 7-night average (min/h)</extracomment>
        <translation>Schnarchen je Stunde auf dem Kissen, Mittel über 7 Nächte (min/h)</translation>
    </message>
    <message>
        <source>713</source>
        <extracomment>Effectiveness, 7-night average (%)</extracomment>
        <translation>Wirksamkeit, Mittel über 7 Nächte (%)</translation>
    </message>
    <message>
        <source>714</source>
        <extracomment>Snoring per hour on the pillow (min/h)</extracomment>
        <translation>Schnarchen je Stunde auf dem Kissen (min/h)</translation>
    </message>
    <message>
        <source>715</source>
        <extracomment>Journal tags</extracomment>
        <translation>Tagebuch-Stichwörter</translation>
    </message>
    <message>
        <source>716</source>
        <extracomment>min</extracomment>
        <translation>min</translation>
    </message>
    <message>
        <source>717</source>
        <extracomment>% | min/h</extracomment>
        <translation>% | min/h</translation>
    </message>
    <message>
        <source>718</source>
        <extracomment>%1: %2 night(s); on the pillow %3; snoring %4 (%5); TAS %6; TPA %7; effectiveness %8</extracomment>
        <translation>%1: %2 Nacht/Nächte; auf dem Kissen %3; Schnarchen %4 (%5); TAS %6; TPA %7; Wirksamkeit %8</translation>
    </message>
    <message>
        <source>719</source>
        <extracomment>7-night average: %1, effectiveness %2</extracomment>
        <translation>Mittel über 7 Nächte: %1, Wirksamkeit %2</translation>
    </message>
    <message>
        <source>720</source>
        <extracomment>Tags: %1</extracomment>
        <translation>Stichwörter: %1</translation>
    </message>
    <message>
        <source>721</source>
        <extracomment>Night %1 of %2: %3</extracomment>
        <translation>Nacht %1 von %2: %3</translation>
    </message>
    <message>
        <source>722</source>
        <extracomment>No night lies in this period.</extracomment>
        <translation>In diesem Zeitraum liegt keine Nacht.</translation>
    </message>
    <message>
        <source>723</source>
        <extracomment>Week of %1</extracomment>
        <translation>Woche ab %1</translation>
    </message>
    <message>
        <source>724</source>
        <extracomment>Left and right choose a night, up and down a night of the same bar, Enter opens it on the analysis page; + and - zoom, the wheel zooms, dragging pans.</extracomment>
        <translation>Links und rechts wählen eine Nacht, auf und ab eine Nacht desselben Balkens, die Eingabetaste öffnet sie auf der Analyseseite; + und - zoomen, das Mausrad zoomt, Ziehen verschiebt.</translation>
    </message>
    <message>
        <source>725</source>
        <extracomment>Zoom &amp;in</extracomment>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>726</source>
        <extracomment>Zoom &amp;out</extracomment>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>727</source>
        <extracomment>Effectiveness, mean (%)</extracomment>
        <translation>Wirksamkeit, Mittelwert (%)</translation>
    </message>
    <message>
        <source>730</source>
        <extracomment>&amp;Export report...</extracomment>
        <translation>Be&amp;richt exportieren...</translation>
    </message>
    <message>
        <source>731</source>
        <extracomment>Export &amp;CSV...</extracomment>
        <translation>&amp;CSV exportieren...</translation>
    </message>
    <message>
        <source>732</source>
        <extracomment>Export report</extracomment>
        <translation>Bericht exportieren</translation>
    </message>
    <message>
        <source>734</source>
        <extracomment>Add each &amp;night's page as Print prints it</extracomment>
        <translation>Die Seite jeder &amp;Nacht anfügen, wie Drucken sie druckt</translation>
    </message>
    <message>
        <source>735</source>
        <extracomment>PDF files (*.pdf)</extracomment>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>736</source>
        <extracomment>CSV files (*.csv)</extracomment>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>737</source>
        <extracomment>%1 could not be written: %2</extracomment>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>738</source>
        <extracomment>Writing the report: page %1...</extracomment>
        <translation>Bericht wird geschrieben: Seite %1...</translation>
    </message>
    <message>
        <source>739</source>
        <extracomment>Written: %1</extracomment>
        <translation>Geschrieben: %1</translation>
    </message>
    <message>
        <source>745</source>
        <extracomment>Nights report</extracomment>
        <translation>Bericht der Nächte</translation>
    </message>
    <message>
        <source>746</source>
        <extracomment>Recording:</extracomment>
        <translation>Aufnahme:</translation>
    </message>
    <message>
        <source>747</source>
        <extracomment>Remark:</extracomment>
        <translation>Anmerkung:</translation>
    </message>
    <message>
        <source>748</source>
        <extracomment>Period:</extracomment>
        <translation>Zeitraum:</translation>
    </message>
    <message>
        <source>749</source>
        <extracomment>%1 to %2</extracomment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>750</source>
        <extracomment>Printed:</extracomment>
        <translation>Gedruckt:</translation>
    </message>
    <message>
        <source>751</source>
        <extracomment>Statistics of the period</extracomment>
        <translation>Statistik des Zeitraums</translation>
    </message>
    <message>
        <source>752</source>
        <extracomment>The nights of the period</extracomment>
        <translation>Die Nächte des Zeitraums</translation>
    </message>
    <message>
        <source>753</source>
        <extracomment>Every night of the period</extracomment>
        <translation>Jede Nacht des Zeitraums</translation>
    </message>
    <message>
        <source>754</source>
        <extracomment>Night</extracomment>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>755</source>
        <extracomment>On the pillow</extracomment>
        <translation>Auf dem Kissen</translation>
    </message>
    <message>
        <source>756</source>
        <extracomment>Snoring</extracomment>
        <translation>Schnarchen</translation>
    </message>
    <message>
        <source>757</source>
        <extracomment>min/h</extracomment>
        <translation>min/h</translation>
    </message>
    <message>
        <source>758</source>
        <extracomment>TAS</extracomment>
        <translation>TAS</translation>
    </message>
    <message>
        <source>759</source>
        <extracomment>TPA</extracomment>
        <translation>TPA</translation>
    </message>
    <message>
        <source>761</source>
        <extracomment>NA because</extracomment>
        <translation>NA, weil</translation>
    </message>
    <message>
        <source>763</source>
        <extracomment>Page %1 of %2</extracomment>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>764</source>
        <extracomment>%1 night(s) on %2 date(s)</extracomment>
        <translation>%1 Nacht/Nächte an %2 Tag(en)</translation>
    </message>
    <message>
        <source>765</source>
        <extracomment>no snoring the pillow answered</extracomment>
        <translation>kein Schnarchen, auf das das Kissen antwortete</translation>
    </message>
</context>
</TS>
