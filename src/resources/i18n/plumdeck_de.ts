<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AIAboutDialog</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>AIActionDockContextMenuProxy</name>
    <message>
        <source>10 min</source>
        <translation>10 Min.</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 Min.</translation>
    </message>
    <message>
        <source>20 min</source>
        <translation>20 Min.</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 Min.</translation>
    </message>
    <message>
        <source>45 min</source>
        <translation>45 Min.</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>1,5 hours</source>
        <translation>1,5 Stunden</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 Stunden</translation>
    </message>
    <message>
        <source>3 hours</source>
        <translation>3 Stunden</translation>
    </message>
    <message>
        <source>4 hours</source>
        <translation>4 Stunden</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 Stunden</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>2 days</source>
        <translation>2 Tage</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 Tage</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 Woche</translation>
    </message>
    <message>
        <source>00% - Not started</source>
        <translation>00% - Nicht begonnen</translation>
    </message>
    <message>
        <source>05% - Started</source>
        <translation>05% - Begonnen</translation>
    </message>
    <message>
        <source>10% - Ongoing</source>
        <translation>10% - In Arbeit</translation>
    </message>
    <message>
        <source>20% - Ongoing</source>
        <translation>20% - In Arbeit</translation>
    </message>
    <message>
        <source>30% - Ongoing</source>
        <translation>30% - In Arbeit</translation>
    </message>
    <message>
        <source>40% - Ongoing</source>
        <translation>40% - In Arbeit</translation>
    </message>
    <message>
        <source>50% - Half done</source>
        <translation>50% - Zur Hälfte erledigt</translation>
    </message>
    <message>
        <source>60% - Ongoing</source>
        <translation>60% - In Arbeit</translation>
    </message>
    <message>
        <source>70% - Ongoing</source>
        <translation>70% - In Arbeit</translation>
    </message>
    <message>
        <source>80% - Ongoing</source>
        <translation>80% - In Arbeit</translation>
    </message>
    <message>
        <source>90% - Nearly completed</source>
        <translation>90% - Fast erledigt</translation>
    </message>
    <message>
        <source>95% - Finishing</source>
        <translation>95% - Wird abgeschlossen</translation>
    </message>
    <message>
        <source>100% - Completed</source>
        <translation>100% - Erledigt</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Task Inspector</source>
        <translation>Aufgaben-Inspektor</translation>
    </message>
    <message>
        <source>Note Editor</source>
        <translation>Notiz-Editor</translation>
    </message>
    <message>
        <source>Set Next Review</source>
        <translation>Wiedervorlage festlegen</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source> AM</source>
        <translation> AM</translation>
    </message>
    <message>
        <source> PM</source>
        <translation> PM</translation>
    </message>
    <message>
        <source>By Days</source>
        <translation>Nach Tagen</translation>
    </message>
    <message>
        <source>+%1 Day - %2</source>
        <translation>+%1 Tag - %2</translation>
    </message>
    <message>
        <source>+%1 Days - %2</source>
        <translation>+%1 Tage - %2</translation>
    </message>
    <message>
        <source>By Weeks</source>
        <translation>Nach Wochen</translation>
    </message>
    <message>
        <source>+%1 Week - %2</source>
        <translation>+%1 Woche - %2</translation>
    </message>
    <message>
        <source>+%1 Weeks - %2</source>
        <translation>+%1 Wochen - %2</translation>
    </message>
    <message>
        <source>By Months</source>
        <translation>Nach Monaten</translation>
    </message>
    <message>
        <source>+%1 Month - %2</source>
        <translation>+%1 Monat - %2</translation>
    </message>
    <message>
        <source>+%1 Months - %2</source>
        <translation>+%1 Monate - %2</translation>
    </message>
    <message>
        <source>Someday</source>
        <translation>Irgendwann</translation>
    </message>
    <message>
        <source>Item Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Item Type</source>
        <translation>Eintragstyp</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Markiert</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Entscheidung</translation>
    </message>
    <message>
        <source>Color Marker</source>
        <translation>Farbmarkierung</translation>
    </message>
    <message>
        <source>Set Duration</source>
        <translation>Dauer festlegen</translation>
    </message>
    <message>
        <source>Set Progress</source>
        <translation>Fortschritt festlegen</translation>
    </message>
    <message>
        <source>Add Attachment...</source>
        <translation>Anhang hinzufügen...</translation>
    </message>
    <message>
        <source>Save Attachments...</source>
        <translation>Anhänge speichern...</translation>
    </message>
    <message>
        <source>Go to Project</source>
        <translation>Zum Projekt</translation>
    </message>
    <message>
        <source>Convert to Project...</source>
        <translation>In Projekt umwandeln...</translation>
    </message>
    <message>
        <source>Add Action</source>
        <translation>Aktion hinzufügen</translation>
    </message>
    <message>
        <source>Add Information</source>
        <translation>Information hinzufügen</translation>
    </message>
    <message>
        <source>Add Decision</source>
        <translation>Entscheidung hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>h:mm AP</source>
        <translation>HH:mm</translation>
    </message>
</context>
<context>
    <name>AIActionDockWidget</name>
    <message>
        <source>Empty Trash</source>
        <translation>Papierkorb leeren</translation>
    </message>
    <message>
        <source>Do you really want to permanently delete all items from the Trash? This action cannot be undone.</source>
        <translation>Möchten Sie wirklich alle Einträge im Papierkorb endgültig löschen? Dieser Vorgang kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Move all Completed items to Trash</source>
        <translation>Alle erledigten Einträge in den Papierkorb</translation>
    </message>
    <message>
        <source>Do you really want to move all Completed items to the Trash? This action cannot be undone.</source>
        <translation>Möchten Sie wirklich alle erledigten Einträge in den Papierkorb verschieben? Dieser Vorgang kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Entscheidung</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Markiert</translation>
    </message>
    <message>
        <source>Your Tasks for </source>
        <translation>Ihre Aufgaben für </translation>
    </message>
    <message>
        <source>Your Tasks for Duration </source>
        <translation>Ihre Aufgaben nach Dauer </translation>
    </message>
    <message>
        <source>Your flagged Tasks</source>
        <translation>Ihre markierten Aufgaben</translation>
    </message>
    <message>
        <source>Your High Priority Tasks</source>
        <translation>Ihre Aufgaben mit hoher Priorität</translation>
    </message>
    <message>
        <source>Your Repeating Tasks</source>
        <translation>Ihre wiederkehrenden Aufgaben</translation>
    </message>
    <message>
        <source>All your open tasks</source>
        <translation>Alle Ihre offenen Aufgaben</translation>
    </message>
    <message>
        <source>Your Project Dashboard</source>
        <translation>Ihr Projekt-Dashboard</translation>
    </message>
    <message>
        <source>Your Inbox tasks</source>
        <translation>Ihre Aufgaben im Eingang</translation>
    </message>
    <message>
        <source>Your tasks for </source>
        <translation>Ihre Aufgaben für </translation>
    </message>
    <message>
        <source>Tasks forwarded from Brindlewax</source>
        <translation>Aufgaben weitergeleitet von Brindlewax</translation>
    </message>
    <message>
        <source>Get it from </source>
        <translation>Erhältlich bei </translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Wiedervorlage</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Fällig</translation>
    </message>
    <message>
        <source>Task forwarded from Brindlewax</source>
        <translation>Aufgabe weitergeleitet von Brindlewax</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>Export as Image</source>
        <translation>Als Bild exportieren</translation>
    </message>
    <message>
        <source>PDF (*.pdf *.pdf)</source>
        <translation>PDF (*.pdf *.pdf)</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>The list could not be written to </source>
        <translation>Die Liste konnte nicht geschrieben werden nach </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>no report folder is chosen</source>
        <translation>es ist kein Berichtsordner gewählt</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; could not be made</source>
        <translation>der Ordner „%1“ konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>The report could not be saved.</source>
        <translation>Der Bericht konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2. Choose another folder.</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2. Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>The list could not be added.</source>
        <translation>Die Liste konnte nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>The database refused one of its tasks, so none of them was stored.</source>
        <translation>Die Datenbank hat eine ihrer Aufgaben abgelehnt, daher wurde keine davon gespeichert.</translation>
    </message>
    <message>
        <source>the file could not be written completely</source>
        <translation>die Datei konnte nicht vollständig geschrieben werden</translation>
    </message>
    <message>
        <source>This template makes a report of this list larger than %1 MB, the most a report may have. Choose another template or a shorter list.</source>
        <translation>Mit dieser Vorlage würde der Bericht dieser Liste größer als %1 MB, mehr darf ein Bericht nicht haben. Wählen Sie eine andere Vorlage oder eine kürzere Liste.</translation>
    </message>
</context>
<context>
    <name>AIActionMapWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Clear comment</source>
        <translation>Kommentar leeren</translation>
    </message>
    <message>
        <source>Do you really want to clear the comment field for this task? This action cannot be undone.</source>
        <translation>Möchten Sie das Kommentarfeld dieser Aufgabe wirklich leeren? Dieser Vorgang kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Duration: </source>
        <translation>Dauer: </translation>
    </message>
    <message>
        <source>Progress: </source>
        <translation>Fortschritt: </translation>
    </message>
    <message>
        <source>You are completing a template</source>
        <translation>Sie erledigen eine Vorlage</translation>
    </message>
    <message>
        <source>This is a repeat template. By completing this entry all occurences will be marked as completed.</source>
        <translation>Dies ist eine Wiederholungsvorlage. Wenn Sie diesen Eintrag erledigen, werden alle Wiederholungen als erledigt markiert.</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Erledigen</translation>
    </message>
    <message>
        <source>Open subtasks found</source>
        <translation>Offene Unteraufgaben gefunden</translation>
    </message>
    <message>
        <source>There are still open subtasks for the task you want to complete.

Click &apos;Auto-Complete&apos; to automatically mark all open subtasks as completed. This action cannot be undone.</source>
        <translation>Die Aufgabe, die Sie erledigen möchten, hat noch offene Unteraufgaben.

Klicken Sie auf „Alle erledigen“, um alle offenen Unteraufgaben als erledigt zu markieren. Dieser Vorgang kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Auto-Complete</source>
        <translation>Alle erledigen</translation>
    </message>
    <message>
        <source>Undeleted subtasks found</source>
        <translation>Nicht gelöschte Unteraufgaben gefunden</translation>
    </message>
    <message>
        <source>There are still undeleted subtasks for the task you want to delete.

Click &apos;Auto-Delete&apos; to automatically delete all open subtasks. This action cannot be undone.</source>
        <translation>Die Aufgabe, die Sie löschen möchten, hat noch Unteraufgaben.

Klicken Sie auf „Alle löschen“, um alle ihre Unteraufgaben zu löschen. Dieser Vorgang kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Auto-Delete</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>You are deleting a repeat template</source>
        <translation>Sie löschen eine Wiederholungsvorlage</translation>
    </message>
    <message>
        <source>This is a repeat template. By deleting this entry all occurences will be marked as deleted.</source>
        <translation>Dies ist eine Wiederholungsvorlage. Wenn Sie diesen Eintrag löschen, werden alle Wiederholungen als gelöscht markiert.</translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation>Vorlage löschen</translation>
    </message>
    <message>
        <source>Delete multiple items</source>
        <translation>Mehrere Einträge löschen</translation>
    </message>
    <message>
        <source>There are multiple items selected for deletion.

Click &apos;Auto-Delete&apos; to automatically delete all selected tasks and open subtasks. This action cannot be undone.</source>
        <translation>Es sind mehrere Einträge zum Löschen ausgewählt.

Klicken Sie auf „Alle löschen“, um alle ausgewählten Aufgaben und all ihre Unteraufgaben zu löschen. Dieser Vorgang kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>AM</source>
        <translation>AM</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>PM</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Delete not possible</source>
        <translation>Löschen nicht möglich</translation>
    </message>
    <message>
        <source>Move not possible</source>
        <translation>Verschieben nicht möglich</translation>
    </message>
    <message>
        <source>Some subtasks are protected above your authorization level. Authorize with a higher level to delete them.</source>
        <translation>Einige Unteraufgaben sind über Ihrer Berechtigungsstufe geschützt. Melden Sie sich mit einer höheren Stufe an, um sie zu löschen.</translation>
    </message>
    <message>
        <source>Some subtasks are protected above your authorization level. Authorize with a higher level to move them.</source>
        <translation>Einige Unteraufgaben sind über Ihrer Berechtigungsstufe geschützt. Melden Sie sich mit einer höheren Stufe an, um sie zu verschieben.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Inbox for review today</source>
        <translation>Eingang, Wiedervorlage heute</translation>
    </message>
    <message>
        <source>Inbox for review overdue</source>
        <translation>Eingang, Wiedervorlage überfällig</translation>
    </message>
    <message>
        <source>Inbox for review tomorrow</source>
        <translation>Eingang, Wiedervorlage morgen</translation>
    </message>
    <message>
        <source>Added to </source>
        <translation>Hinzugefügt zu </translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <translation>Dieser Vorgang kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>unbenannt</translation>
    </message>
    <message>
        <source>This Project contains Sub-Projects that will also be deleted.</source>
        <translation>Dieses Projekt enthält Unterprojekte, die ebenfalls gelöscht werden.</translation>
    </message>
    <message>
        <source>This Project still has items. All items in this project will also be deleted.</source>
        <translation>Dieses Projekt enthält noch Einträge. Alle Einträge dieses Projekts werden ebenfalls gelöscht.</translation>
    </message>
    <message>
        <source>This Project still has items and Sub-Projects. All items in this project and all Sub-Projects will also be deleted.</source>
        <translation>Dieses Projekt enthält noch Einträge und Unterprojekte. Alle Einträge dieses Projekts und alle Unterprojekte werden ebenfalls gelöscht.</translation>
    </message>
    <message>
        <source>Delete Project</source>
        <translation>Projekt löschen</translation>
    </message>
    <message>
        <source>Do you really want to permanently delete the selected Project? </source>
        <translation>Möchten Sie das ausgewählte Projekt wirklich endgültig löschen? </translation>
    </message>
    <message>
        <source>This Project holds items protected above your authorization level. Authorize with a higher level to delete it.</source>
        <translation>Dieses Projekt enthält Einträge, die über Ihrer Berechtigungsstufe geschützt sind. Melden Sie sich mit einer höheren Stufe an, um es zu löschen.</translation>
    </message>
    <message>
        <source>This Context contains Sub-Contexts that will also be deleted.</source>
        <translation>Dieser Kontext enthält Unterkontexte, die ebenfalls gelöscht werden.</translation>
    </message>
    <message>
        <source>This Context is still assigned to Items. The context assignments will also be removed. The items can still be accessed through their Project.</source>
        <translation>Dieser Kontext ist noch Einträgen zugewiesen. Die Zuweisungen werden ebenfalls entfernt. Die Einträge bleiben über ihr Projekt erreichbar.</translation>
    </message>
    <message>
        <source>This Context is still assigned to Items and has Sub-Contexts. The context assignments will be removed and Sub-Contexts deleted. The items can still be accessed through their Project.</source>
        <translation>Dieser Kontext ist noch Einträgen zugewiesen und hat Unterkontexte. Die Zuweisungen werden entfernt und die Unterkontexte gelöscht. Die Einträge bleiben über ihr Projekt erreichbar.</translation>
    </message>
    <message>
        <source>Delete Context</source>
        <translation>Kontext löschen</translation>
    </message>
    <message>
        <source>Do you really want to permanently delete the selected Context? </source>
        <translation>Möchten Sie den ausgewählten Kontext wirklich endgültig löschen? </translation>
    </message>
    <message>
        <source>Password does not match any Authentication Level. Please verify.</source>
        <translation>Das Kennwort passt zu keiner Berechtigungsstufe. Bitte prüfen Sie es.</translation>
    </message>
    <message>
        <source>Photo Library</source>
        <translation>Fotomediathek</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Delete Attachment</source>
        <translation>Anhang löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this attachment? This action cannot be undone.</source>
        <translation>Möchten Sie diesen Anhang wirklich endgültig löschen? Dieser Vorgang kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Weekly Statistics</source>
        <translation>Wochenstatistik</translation>
    </message>
    <message>
        <source>Daily Statistics</source>
        <translation>Tagesstatistik</translation>
    </message>
    <message>
        <source>Add Project from included Template failed</source>
        <translation>Projekt aus mitgelieferter Vorlage nicht angelegt</translation>
    </message>
    <message>
        <source>There was an issue opening the template. Please check your installation or select a different template.</source>
        <translation>Die Vorlage konnte nicht geöffnet werden. Bitte prüfen Sie Ihre Installation oder wählen Sie eine andere Vorlage.</translation>
    </message>
    <message>
        <source>Add Project from Template failed</source>
        <translation>Projekt aus Vorlage nicht angelegt</translation>
    </message>
    <message>
        <source>The selected file does not seem to be a valid template. Please check your selection.</source>
        <translation>Die ausgewählte Datei scheint keine gültige Vorlage zu sein. Bitte prüfen Sie Ihre Auswahl.</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>Vorlage speichern</translation>
    </message>
    <message>
        <source>Enter the name of your new Project Template.</source>
        <translation>Geben Sie den Namen Ihrer neuen Projektvorlage ein.</translation>
    </message>
    <message>
        <source>Save as Template failed</source>
        <translation>Speichern als Vorlage fehlgeschlagen</translation>
    </message>
    <message>
        <source>The selected project could not be saved as template. Please check your selection. </source>
        <translation>Das ausgewählte Projekt konnte nicht als Vorlage gespeichert werden. Bitte prüfen Sie Ihre Auswahl. </translation>
    </message>
    <message>
        <source>Convert to Project...</source>
        <translation>In Projekt umwandeln...</translation>
    </message>
    <message>
        <source>Move all Overdue to Today...</source>
        <translation>Alle überfälligen auf heute...</translation>
    </message>
    <message>
        <source>Move all Completed to Trash...</source>
        <translation>Alle erledigten in den Papierkorb...</translation>
    </message>
    <message>
        <source>Empty Trash...</source>
        <translation>Papierkorb leeren...</translation>
    </message>
    <message>
        <source>Import Outlook Tasks...</source>
        <translation>Outlook-Aufgaben importieren...</translation>
    </message>
    <message>
        <source>Import Google Tasks...</source>
        <translation>Google Tasks importieren...</translation>
    </message>
    <message>
        <source>Import MindMap (.mm)</source>
        <translation>Mindmap importieren (.mm)</translation>
    </message>
    <message>
        <source>Import MindMap (.mmap)</source>
        <translation>Mindmap importieren (.mmap)</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Markiert</translation>
    </message>
    <message>
        <source>Prioritized</source>
        <translation>Nach Priorität</translation>
    </message>
    <message>
        <source>Most recent Entries</source>
        <translation>Neueste Einträge</translation>
    </message>
    <message>
        <source>Due Next</source>
        <translation>Als Nächstes fällig</translation>
    </message>
    <message>
        <source>Alphabetically</source>
        <translation>Alphabetisch</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>No Filter</source>
        <translation>Kein Filter</translation>
    </message>
    <message>
        <source>Intelligent Action</source>
        <translation>Intelligente Aktion</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Entscheidung</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>TASKS</source>
        <translation>AUFGABEN</translation>
    </message>
    <message>
        <source>LIBRARY</source>
        <translation>BIBLIOTHEK</translation>
    </message>
    <message>
        <source>SHARE</source>
        <translation>TEILEN</translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation>ANSICHT</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>HILFE</translation>
    </message>
    <message>
        <source>Add Subtask</source>
        <translation>Unteraufgabe hinzufügen</translation>
    </message>
    <message>
        <source>Duplicate Task</source>
        <translation>Aufgabe duplizieren</translation>
    </message>
    <message>
        <source>Manage Account (Web)</source>
        <translation>Konto verwalten (Web)</translation>
    </message>
    <message>
        <source>Reset Sync (Full Resync)</source>
        <translation>Synchronisierung zurücksetzen (vollständig)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Starttermin</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Fälligkeitstermin</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Add Project</source>
        <translation>Projekt hinzufügen</translation>
    </message>
    <message>
        <source>Add Project from Template...</source>
        <translation>Projekt aus Vorlage hinzufügen...</translation>
    </message>
    <message>
        <source>Add Context</source>
        <translation>Kontext hinzufügen</translation>
    </message>
    <message>
        <source>Add Subproject</source>
        <translation>Unterprojekt hinzufügen</translation>
    </message>
    <message>
        <source>Save as Template...</source>
        <translation>Als Vorlage speichern...</translation>
    </message>
    <message>
        <source>Add Subcontext</source>
        <translation>Unterkontext hinzufügen</translation>
    </message>
    <message>
        <source>Do you really want to clear this comment field? This action cannot be undone.</source>
        <translation>Möchten Sie dieses Kommentarfeld wirklich leeren? Dieser Vorgang kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>shortcutswin.html</source>
        <translation>shortcutswin_de.html</translation>
    </message>
    <message>
        <source>Reset Sync</source>
        <translation>Synchronisierung zurücksetzen</translation>
    </message>
    <message>
        <source>This will reset your current sync status and re-sync all tasks from the Cloud. This can take some time (depending on the number of tasks).</source>
        <translation>Hiermit wird Ihr Synchronisierungsstatus zurückgesetzt und alle Aufgaben werden erneut aus der Cloud synchronisiert. Das kann je nach Anzahl der Aufgaben einige Zeit dauern.</translation>
    </message>
    <message>
        <source>Rate </source>
        <translation>Bewerten Sie </translation>
    </message>
    <message>
        <source>AppStore ratings are very important for us and - unfortunately - reset with each new version. Please support this product by rating us on the AppStore!

Please keep in mind that we cannot reply to AppStore reviews. For bug reports or feature requests contact us at </source>
        <translation>Bewertungen im AppStore sind uns sehr wichtig und werden leider mit jeder neuen Version zurückgesetzt. Bitte unterstützen Sie dieses Produkt mit einer Bewertung im AppStore!

Bitte beachten Sie, dass wir auf Bewertungen im AppStore nicht antworten können. Fehlerberichte und Wünsche senden Sie bitte an </translation>
    </message>
    <message>
        <source>Email for Reply (Optional)</source>
        <translation>E-Mail für eine Antwort (optional)</translation>
    </message>
    <message>
        <source>Send Rating</source>
        <translation>Bewertung senden</translation>
    </message>
    <message>
        <source>Review (Optional)</source>
        <translation>Rezension (optional)</translation>
    </message>
    <message>
        <source>Rating Not Sent</source>
        <translation>Bewertung nicht gesendet</translation>
    </message>
    <message>
        <source>Your rating could not be sent. Please try again later.</source>
        <translation>Ihre Bewertung konnte nicht gesendet werden. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Complete Occurrence</source>
        <translation>Wiederholung erledigen</translation>
    </message>
    <message>
        <source>Complete All</source>
        <translation>Alle erledigen</translation>
    </message>
    <message>
        <source>The project could not be saved: the database did not take it, so the library stays as it was. Check that the database file can be written and that the disk has room.</source>
        <translation>Das Projekt konnte nicht gespeichert werden: Die Datenbank hat es nicht angenommen, die Bibliothek bleibt, wie sie war. Bitte prüfen Sie, ob die Datenbankdatei beschreibbar ist und der Datenträger genug Platz hat.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gives no file name that is free in the template folder. Please enter another name.</source>
        <translation>„%1“ ergibt keinen Dateinamen, der im Vorlagenordner frei ist. Bitte geben Sie einen anderen Namen ein.</translation>
    </message>
    <message>
        <source>The rating service did not answer in time.</source>
        <translation>Der Bewertungsdienst hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The sync could not be reset.</source>
        <translation>Die Synchronisierung konnte nicht zurückgesetzt werden.</translation>
    </message>
    <message>
        <source>The database or the settings file did not take the reset, so not every task may come from the Cloud again. Check that the database file and the settings file can be written, then reset the sync again.</source>
        <translation>Die Datenbank oder die Einstellungsdatei hat das Zurücksetzen nicht angenommen, daher kommen womöglich nicht alle Aufgaben erneut aus der Cloud. Prüfen Sie, ob die Datenbankdatei und die Einstellungsdatei beschreibbar sind, und setzen Sie die Synchronisierung dann erneut zurück.</translation>
    </message>
    <message>
        <source>The rating service sent an answer too large to read.</source>
        <translation>Der Bewertungsdienst hat eine zu große Antwort gesendet, um sie zu lesen.</translation>
    </message>
    <message>
        <source>The rating service sent an answer that could not be read.</source>
        <translation>Der Bewertungsdienst hat eine Antwort gesendet, die nicht gelesen werden konnte.</translation>
    </message>
    <message>
        <source>The rating service did not take the rating.</source>
        <translation>Der Bewertungsdienst hat die Bewertung nicht angenommen.</translation>
    </message>
    <message>
        <source>ddd d. MMM</source>
        <translation>ddd d. MMM</translation>
    </message>
    <message>
        <source>dd MMM</source>
        <translation>dd. MMM</translation>
    </message>
    <message>
        <source>The statistics could not be read.</source>
        <translation>Die Statistik konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The database did not answer, so the dashboard&apos;s counts show 0. Open the dashboard again to read them once more.</source>
        <translation>Die Datenbank hat nicht geantwortet, daher zeigen die Zahlen des Dashboards 0. Öffnen Sie das Dashboard erneut, um sie noch einmal zu lesen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The task could not be deleted.</source>
        <translation>Die Aufgabe konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>What it holds could not be read from the database, so nothing was deleted. Check that the database file can be read, then try again.</source>
        <translation>Der Inhalt konnte nicht aus der Datenbank gelesen werden, daher wurde nichts gelöscht. Prüfen Sie, ob die Datenbankdatei gelesen werden kann, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The project could not be deleted.</source>
        <translation>Das Projekt konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>The context could not be deleted.</source>
        <translation>Der Kontext konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>The move was not made.</source>
        <translation>Die Verschiebung wurde nicht ausgeführt.</translation>
    </message>
    <message>
        <source>What it holds could not be read from the database, so nothing was moved. Check that the database file can be read, then try again.</source>
        <translation>Der Inhalt konnte nicht aus der Datenbank gelesen werden, daher wurde nichts verschoben. Prüfen Sie, ob die Datenbankdatei gelesen werden kann, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>This is a repeat template. Complete its occurrence of %1, or the template and with it all occurrences?</source>
        <translation>Dies ist eine Wiederholungsvorlage. Möchten Sie die Wiederholung vom %1 erledigen oder die Vorlage und damit alle Wiederholungen?</translation>
    </message>
</context>
<context>
    <name>AIAlertViewer</name>
    <message>
        <source>Alert</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>No notice yet.</source>
        <translation>Noch keine Mitteilung.</translation>
    </message>
</context>
<context>
    <name>AICloudLoginInspectorHandler</name>
    <message>
        <source>No reply on login request. Check your network connection and Proxy setup.</source>
        <translation>Keine Antwort vom Server. Netzwerkverbindung und Proxy Einstellungen prüfen.</translation>
    </message>
    <message>
        <source>Please verify your login credentials.</source>
        <translation>Benutzerdaten prüfen.</translation>
    </message>
    <message>
        <source>Login failed. Please verify your login credentials.</source>
        <translation>Login fehlerhaft. Bitte Benutzerdaten überprüfen.</translation>
    </message>
    <message>
        <source>Cloud Login Successful</source>
        <translation>Cloud Anmeldung erfolgreich</translation>
    </message>
    <message>
        <source>What do you want to do with your local data?</source>
        <translation>Was soll mit den lokalen Daten passieren?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Mischen</translation>
    </message>
    <message>
        <source>Signup successful. Please log in.</source>
        <translation>Registrierung erfolgreich. Bitte anmelden.</translation>
    </message>
    <message>
        <source>User already exists.</source>
        <translation>Benutzer existiert bereits.</translation>
    </message>
    <message>
        <source>User creation failed.</source>
        <translation>Benutzereinrichtung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Error signing up: </source>
        <translation>Fehler bei Benutzereinrichtung: </translation>
    </message>
    <message>
        <source>Logout from Cloud</source>
        <translation>Abmelden von Cloud</translation>
    </message>
    <message>
        <source>This will stop Cloud Sync. The current copies of your data in the Cloud and on your local system will NOT be deleted, however any changes made locally will no longer be transferred to the Cloud or other devices.</source>
        <translation>Hiermit wird Cloud Sync gestoppt. Die aktuelle Kopie der Daten in der Cloud und auf dem lokalen System werden NICHT gelöscht, aber jeder weitere Änderung wird nicht länger in die Cloud und zu anderen Geräten übertragen.</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Address retrieved.</source>
        <translation>Adresse abgeholt.</translation>
    </message>
    <message>
        <source>Error retrieving Task-by-Mail Address.</source>
        <translation>Fehler beim Abfragen der Task-by-Mail Adresse.</translation>
    </message>
    <message>
        <source>No reply from the cloud service. Check your network connection and Proxy setup.</source>
        <translation>Keine Antwort vom Cloud-Dienst. Netzwerkverbindung und Proxy Einstellungen prüfen.</translation>
    </message>
    <message>
        <source>The invitation could not be saved.</source>
        <translation>Die Einladung konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The member could not be removed.</source>
        <translation>Das Mitglied konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>The invitation could not be answered.</source>
        <translation>Die Einladung konnte nicht beantwortet werden.</translation>
    </message>
    <message>
        <source>The invitation could not be answered: %1</source>
        <translation>Die Einladung konnte nicht beantwortet werden: %1</translation>
    </message>
    <message>
        <source>You are not signed in to the Cloud.</source>
        <translation>Sie sind nicht bei der Cloud angemeldet.</translation>
    </message>
    <message>
        <source>The settings file cannot be written, so the sign-in would be lost at the next start. Check that it can be written, then sign in again.</source>
        <translation>Die Einstellungsdatei ist nicht beschreibbar, daher ginge die Anmeldung beim nächsten Start verloren. Prüfen Sie, ob sie beschreibbar ist, und melden Sie sich dann erneut an.</translation>
    </message>
    <message>
        <source>You are still signed in to the Cloud.</source>
        <translation>Sie sind weiterhin bei der Cloud angemeldet.</translation>
    </message>
    <message>
        <source>The settings file cannot be written, so the sign-out would be undone at the next start. Check that it can be written, then sign out again.</source>
        <translation>Die Einstellungsdatei ist nicht beschreibbar, daher wäre die Abmeldung beim nächsten Start aufgehoben. Prüfen Sie, ob sie beschreibbar ist, und melden Sie sich dann erneut ab.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The members could not be read, so the list may miss some of them.</source>
        <translation>Die Mitglieder konnten nicht gelesen werden, daher fehlen in der Liste möglicherweise einige.</translation>
    </message>
    <message>
        <source>The invitations could not be loaded.</source>
        <translation>Die Einladungen konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>The invitations could not be loaded: %1</source>
        <translation>Die Einladungen konnten nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>The recent activity could not be read.</source>
        <translation>Die letzten Aktivitäten konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Whether the member is invited already could not be read, so no invitation was sent.</source>
        <translation>Ob das Mitglied schon eingeladen ist, konnte nicht gelesen werden, daher wurde keine Einladung gesendet.</translation>
    </message>
    <message>
        <source>Task Title</source>
        <translation>Aufgabentitel</translation>
    </message>
</context>
<context>
    <name>AICommentInspector</name>
    <message>
        <source>This note is shown without its tables.</source>
        <translation>Diese Notiz wird ohne ihre Tabellen angezeigt.</translation>
    </message>
    <message>
        <source>Its tables would make more cells than can be shown, so its text is shown without them and the note cannot be changed here. The stored note is kept as it is.</source>
        <translation>Ihre Tabellen ergäben mehr Zellen, als angezeigt werden können. Deshalb wird ihr Text ohne sie angezeigt, und die Notiz kann hier nicht geändert werden. Die gespeicherte Notiz bleibt unverändert.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The note could not be read.</source>
        <translation>Die Notiz konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The database did not give it, so it is shown read-only and nothing of it was changed. Open the note again later.</source>
        <translation>Die Datenbank hat sie nicht geliefert, daher wird sie schreibgeschützt angezeigt und nichts an ihr wurde geändert. Öffnen Sie die Notiz später erneut.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AICommentInspectorHandler</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>The link was not opened.</source>
        <translation>Der Link wurde nicht geöffnet.</translation>
    </message>
    <message>
        <source>Only web and mail links are opened: other links could start a program on this computer. Copy the address to open it yourself.</source>
        <translation>Nur Web- und Mail-Links werden geöffnet: andere Links könnten ein Programm auf diesem Computer starten. Kopieren Sie die Adresse, um sie selbst zu öffnen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AIDesktopInfoViewer</name>
    <message>
        <source>Info Panel</source>
        <translation>Infobereich</translation>
    </message>
</context>
<context>
    <name>AIProjectDockContextMenuProxy</name>
    <message>
        <source>Add Project</source>
        <translation>Projekt hinzufügen</translation>
    </message>
    <message>
        <source>Add Project from Template...</source>
        <translation>Projekt aus Vorlage hinzufügen...</translation>
    </message>
    <message>
        <source>Add Context</source>
        <translation>Kontext hinzufügen</translation>
    </message>
    <message>
        <source>Color Marker</source>
        <translation>Farbmarkierung</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Delete Context</source>
        <translation>Kontext &amp;löschen</translation>
    </message>
    <message>
        <source>Folder Type</source>
        <translation>Ordnertyp</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Markiert</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Meeting</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>On Hold</source>
        <translation>Zurückgestellt</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>Save as Template...</source>
        <translation>Als Vorlage speichern...</translation>
    </message>
    <message>
        <source>&amp;Delete Project</source>
        <translation>Projekt &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Move all Completed to Trash</source>
        <translation>Alle erledigten in den &amp;Papierkorb</translation>
    </message>
    <message>
        <source>&amp;Empty Trash</source>
        <translation>Papierkorb l&amp;eeren</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Eigenschaften...</translation>
    </message>
</context>
<context>
    <name>AIQuickAddInspector</name>
    <message>
        <source>Quick Add Window</source>
        <translation>Schnelleingabe</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Empty Task Title</source>
        <translation>Leerer Aufgabentitel</translation>
    </message>
    <message>
        <source>Please enter a task title. Quick Add will not create tasks with empty titles.</source>
        <translation>Bitte geben Sie einen Aufgabentitel ein. Die Schnelleingabe legt keine Aufgaben ohne Titel an.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ActionModel</name>
    <message>
        <source>Task</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <source>Recently Completed</source>
        <translation>Kürzlich erledigt</translation>
    </message>
    <message>
        <source>Repeat Templates</source>
        <translation>Wiederholungsvorlagen</translation>
    </message>
    <message>
        <source>Filtered by Context</source>
        <translation>Nach Kontext gefiltert</translation>
    </message>
    <message>
        <source>Filtered by Project</source>
        <translation>Nach Projekt gefiltert</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>COMPLETED</source>
        <translation>ERLEDIGT</translation>
    </message>
    <message>
        <source>TRASH</source>
        <translation>PAPIERKORB</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Überfällig</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Dashboard</translation>
    </message>
    <message>
        <source>Project Dashboard</source>
        <translation>Projekt-Dashboard</translation>
    </message>
    <message>
        <source>Next Actions</source>
        <translation>Nächste Schritte</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>Next Week</source>
        <translation>Nächste Woche</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Review by Duration</source>
        <translation>Wiedervorlage nach Dauer</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Markiert</translation>
    </message>
    <message>
        <source>Review Flagged</source>
        <translation>Markierte prüfen</translation>
    </message>
    <message>
        <source>Prioritized</source>
        <translation>Nach Priorität</translation>
    </message>
    <message>
        <source>Review by Priority</source>
        <translation>Wiedervorlage nach Priorität</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>Wiederkehrend</translation>
    </message>
    <message>
        <source>Review Repeating</source>
        <translation>Wiederkehrende prüfen</translation>
    </message>
    <message>
        <source>Someday</source>
        <translation>Irgendwann</translation>
    </message>
    <message>
        <source>Review Someday</source>
        <translation>Irgendwann prüfen</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Review Everything</source>
        <translation>Alles prüfen</translation>
    </message>
    <message>
        <source>The file is too large to attach.</source>
        <translation>Die Datei ist zu groß für einen Anhang.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 MB; an attachment can hold at most %3 MB.</source>
        <translation>„%1“ hat %2 MB; ein Anhang kann höchstens %3 MB groß sein.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Web Link</source>
        <translation>Weblink</translation>
    </message>
    <message>
        <source>SSL Link</source>
        <translation>SSL-Link</translation>
    </message>
    <message>
        <source>Mail Link</source>
        <translation>Mail-Link</translation>
    </message>
    <message>
        <source>iCal Link</source>
        <translation>iCal-Link</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Anhang</translation>
    </message>
    <message>
        <source>The change could not be saved.</source>
        <translation>Die Änderung konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The database did not take it, so the task keeps what was stored before. Check that the database file can be written and that the disk has room.</source>
        <translation>Die Datenbank hat sie nicht angenommen, daher behält die Aufgabe die zuvor gespeicherten Werte. Prüfen Sie, ob die Datenbankdatei beschreibbar ist und ob auf dem Datenträger Platz ist.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not attached: it is empty.</source>
        <translation>„%1“ wurde nicht angehängt: Die Datei ist leer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not attached: it cannot be read.</source>
        <translation>„%1“ wurde nicht angehängt: Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The task could not be added.</source>
        <translation>Die Aufgabe konnte nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>The database did not take it. Check that the database file can be written and that the disk has room.</source>
        <translation>Die Datenbank hat sie nicht angenommen. Prüfen Sie, ob die Datenbankdatei beschreibbar ist und ob auf dem Datenträger Platz ist.</translation>
    </message>
    <message>
        <source>The list could not be read.</source>
        <translation>Die Liste konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The database did not give all of its rows, so the list may show fewer tasks than the library holds. Check that the database file can be read, then open the list again.</source>
        <translation>Die Datenbank hat nicht alle ihre Zeilen geliefert, daher zeigt die Liste womöglich weniger Aufgaben, als die Bibliothek enthält. Prüfen Sie, ob die Datenbankdatei lesbar ist, und öffnen Sie die Liste dann erneut.</translation>
    </message>
    <message>
        <source>The move was not made.</source>
        <translation>Die Verschiebung wurde nicht ausgeführt.</translation>
    </message>
    <message>
        <source>Where it would go could not be read from the database, so it stays where it was. Check that the database file can be read, then try again.</source>
        <translation>Der neue Platz konnte nicht aus der Datenbank gelesen werden, daher bleibt es, wo es war. Prüfen Sie, ob die Datenbankdatei gelesen werden kann, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The note was not saved.</source>
        <translation>Die Notiz wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>Its task no longer exists: it was removed for good, here or on another device. The note stays open with its text, so that it can be copied; closing it again lets the text go.</source>
        <translation>Ihre Aufgabe gibt es nicht mehr: Sie wurde endgültig entfernt, hier oder auf einem anderen Gerät. Die Notiz bleibt mit ihrem Text offen, damit er kopiert werden kann; wird sie noch einmal geschlossen, geht der Text verloren.</translation>
    </message>
    <message>
        <source>Its project no longer exists: it was removed for good, here or on another device. The note stays open with its text, so that it can be copied; closing it again lets the text go.</source>
        <translation>Ihr Projekt gibt es nicht mehr: Es wurde endgültig entfernt, hier oder auf einem anderen Gerät. Die Notiz bleibt mit ihrem Text offen, damit er kopiert werden kann; wird sie noch einmal geschlossen, geht der Text verloren.</translation>
    </message>
    <message>
        <source>Its context no longer exists: it was removed for good, here or on another device. The note stays open with its text, so that it can be copied; closing it again lets the text go.</source>
        <translation>Ihren Kontext gibt es nicht mehr: Er wurde endgültig entfernt, hier oder auf einem anderen Gerät. Die Notiz bleibt mit ihrem Text offen, damit er kopiert werden kann; wird sie noch einmal geschlossen, geht der Text verloren.</translation>
    </message>
    <message>
        <source>The task was not added.</source>
        <translation>Die Aufgabe wurde nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>The task it would be added below was moved to the Trash or removed for good meanwhile, in another window or on another device.</source>
        <translation>Die Aufgabe, unter der sie hinzugefügt würde, wurde inzwischen in den Papierkorb verschoben oder endgültig entfernt, in einem anderen Fenster oder auf einem anderen Gerät.</translation>
    </message>
    <message>
        <source>The task was not changed.</source>
        <translation>Die Aufgabe wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Its subtasks could not be read from the database, so it stays as it was. Check that the database file can be read, then try again.</source>
        <translation>Ihre Unteraufgaben konnten nicht aus der Datenbank gelesen werden, daher bleibt sie, wie sie war. Prüfen Sie, ob die Datenbankdatei gelesen werden kann, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The text is longer than the database takes: at most %1 characters. The task keeps what was stored before.</source>
        <translation>Der Text ist länger, als die Datenbank annimmt: höchstens %1 Zeichen. Die Aufgabe behält die zuvor gespeicherten Werte.</translation>
    </message>
</context>
<context>
    <name>CalendarBarList</name>
    <message>
        <source>Someday</source>
        <translation>Irgendwann</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Überfällig</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>Demnächst</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Mins</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Longer</source>
        <translation>Länger</translation>
    </message>
</context>
<context>
    <name>ColumnFit</name>
    <message>
        <source>Some texts were shortened.</source>
        <translation>Einige Texte wurden gekürzt.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A text was longer than the database takes and was shortened to fit. A shortened name or link is kept whole at the start of its note.</source>
        <translation>Ein Text war länger, als die Datenbank annimmt, und wurde passend gekürzt. Ein gekürzter Name oder Link steht vollständig am Anfang seiner Notiz.</translation>
    </message>
    <message>
        <source>%1 texts were longer than the database takes and were shortened to fit. A shortened name or link is kept whole at the start of its note.</source>
        <translation>%1 Texte waren länger, als die Datenbank annimmt, und wurden passend gekürzt. Ein gekürzter Name oder Link steht vollständig am Anfang seiner Notiz.</translation>
    </message>
</context>
<context>
    <name>ContextModel</name>
    <message>
        <source>untitled</source>
        <translation>unbenannt</translation>
    </message>
</context>
<context>
    <name>DBHandler</name>
    <message>
        <source>Database Not Accessible</source>
        <translation>Datenbank nicht erreichbar</translation>
    </message>
    <message>
        <source>Your previously selected database file cannot be accessed. Please select the file location (if you moved the file) or create a new database file.</source>
        <translation>Auf die zuvor gewählte Datenbankdatei kann nicht zugegriffen werden. Bitte wählen Sie ihren Speicherort (falls Sie die Datei verschoben haben) oder legen Sie eine neue Datenbankdatei an.</translation>
    </message>
    <message>
        <source>Create...</source>
        <translation>Anlegen...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>Database Not Fully Upgraded</source>
        <translation>Datenbank nicht vollständig aktualisiert</translation>
    </message>
    <message>
        <source>Your database could not be fully upgraded to this version of Plumdeck. It has been opened as it is; the upgrade will be tried again at the next start.</source>
        <translation>Ihre Datenbank konnte nicht vollständig auf diese Version von Plumdeck aktualisiert werden. Sie wurde unverändert geöffnet; die Aktualisierung wird beim nächsten Start erneut versucht.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Application Sync Reset Completed</source>
        <translation>Synchronisierung der Anwendung zurückgesetzt</translation>
    </message>
    <message>
        <source>Your Application&apos;s sync status has been successfully reset. Please keep in mind that the next sync with this Application will re-transfer all data to the Cloud.</source>
        <translation>Der Synchronisierungsstatus Ihrer Anwendung wurde zurückgesetzt. Bitte beachten Sie, dass die nächste Synchronisierung mit dieser Anwendung alle Daten erneut in die Cloud überträgt.</translation>
    </message>
    <message>
        <source>Application Sync Reset Failed</source>
        <translation>Zurücksetzen der Synchronisierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>There has been an error resetting your Application&apos;s Cloud sync data. Please check your provided credentials.</source>
        <translation>Beim Zurücksetzen der Cloud-Synchronisierungsdaten Ihrer Anwendung ist ein Fehler aufgetreten. Bitte prüfen Sie Ihre Zugangsdaten.</translation>
    </message>
    <message>
        <source>Database Not Created</source>
        <translation>Datenbank nicht angelegt</translation>
    </message>
    <message>
        <source>Database Not Selected</source>
        <translation>Datenbank nicht ausgewählt</translation>
    </message>
    <message>
        <source>%1 is locked by another program that is writing to it. Close that program or wait until it has finished, then select the file again, or create a new database file.</source>
        <translation>%1 ist von einem anderen Programm gesperrt, das gerade hineinschreibt. Schließen Sie dieses Programm oder warten Sie, bis es fertig ist, und wählen Sie die Datei dann erneut, oder legen Sie eine neue Datenbankdatei an.</translation>
    </message>
    <message>
        <source>%1 is damaged or is not a Plumdeck database, so it cannot be opened. It is left as it is. Select a backup from %2 or another database file, or create a new database file.</source>
        <translation>%1 ist beschädigt oder keine Plumdeck-Datenbank und kann daher nicht geöffnet werden. Die Datei bleibt unverändert. Wählen Sie eine Sicherung aus %2 oder eine andere Datenbankdatei, oder legen Sie eine neue Datenbankdatei an.</translation>
    </message>
    <message>
        <source>%1 cannot be written: the file or its folder is read-only. Plumdeck shows its tasks, but every change is refused until the file can be written.</source>
        <translation>%1 kann nicht beschrieben werden: Die Datei oder ihr Ordner ist schreibgeschützt. Plumdeck zeigt die Aufgaben, lehnt aber jede Änderung ab, bis die Datei beschrieben werden kann.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full. Plumdeck shows its tasks, but every change is refused until the disk has room again.</source>
        <translation>Der Datenträger mit %1 ist voll. Plumdeck zeigt die Aufgaben, lehnt aber jede Änderung ab, bis auf dem Datenträger wieder Platz ist.</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Plumdeck (database version %2; this version knows version %3). Plumdeck shows its tasks but changes nothing in it, so the newer version can go on using it.</source>
        <translation>%1 wurde von einer neueren Version von Plumdeck geschrieben (Datenbankversion %2; diese Version kennt Version %3). Plumdeck zeigt die Aufgaben, ändert aber nichts daran, damit die neuere Version sie weiter verwenden kann.</translation>
    </message>
    <message>
        <source>%1 is damaged. Plumdeck shows what it can still read but changes nothing in it, so the file can still be rescued. To go on working, select a backup from %2 or another database in the settings.</source>
        <translation>%1 ist beschädigt. Plumdeck zeigt, was sich noch lesen lässt, ändert aber nichts daran, damit die Datei noch gerettet werden kann. Um weiterzuarbeiten, wählen Sie in den Einstellungen eine Sicherung aus %2 oder eine andere Datenbank.</translation>
    </message>
    <message>
        <source>Database Opened Read-Only</source>
        <translation>Datenbank schreibgeschützt geöffnet</translation>
    </message>
    <message>
        <source>%1 cannot be written: the server lets this login only read it. Plumdeck shows its tasks, but every change is refused until the login may write to it.</source>
        <translation>%1 kann nicht beschrieben werden: Der Server lässt diese Anmeldung nur lesen. Plumdeck zeigt die Aufgaben, lehnt aber jede Änderung ab, bis die Anmeldung schreiben darf.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not used: it is larger than %2 MB, the most a template may have.</source>
        <translation>„%1“ wurde nicht verwendet: Die Datei ist größer als %2 MB, mehr darf eine Vorlage nicht haben.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not used: a project or task in it holds a text of more than %2 characters.</source>
        <translation>„%1“ wurde nicht verwendet: Ein Projekt oder eine Aufgabe darin enthält einen Text mit mehr als %2 Zeichen.</translation>
    </message>
    <message>
        <source>The server database %1 holds no Plumdeck tables. Set it up with the schema script first, or select or create a database file.</source>
        <translation>Die Serverdatenbank %1 enthält keine Plumdeck-Tabellen. Richten Sie sie zuerst mit dem Schema-Skript ein, oder wählen oder erstellen Sie eine Datenbankdatei.</translation>
    </message>
    <message>
        <source>The server database %1 cannot be opened: %2 Quit and start Plumdeck again once the server can be reached, or select or create a database file.</source>
        <translation>Die Serverdatenbank %1 kann nicht geöffnet werden: %2 Beenden Sie Plumdeck und starten Sie es erneut, sobald der Server erreichbar ist, oder wählen oder erstellen Sie eine Datenbankdatei.</translation>
    </message>
</context>
<context>
    <name>DashboardTiles</name>
    <message>
        <source>The dashboard could not be saved.</source>
        <translation>Das Dashboard konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The settings file cannot be written, so the dashboard shows this change only until Plumdeck closes. Check that the settings file can be written.</source>
        <translation>Die Einstellungsdatei ist nicht beschreibbar, daher zeigt das Dashboard diese Änderung nur, bis Plumdeck beendet wird. Prüfen Sie, ob die Einstellungsdatei beschreibbar ist.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ItemContextPill</name>
    <message>
        <source>&gt;&gt;&gt;</source>
        <translation>&gt;&gt;&gt;</translation>
    </message>
</context>
<context>
    <name>ItemViewTree</name>
    <message>
        <source>Start </source>
        <translation>Beginn </translation>
    </message>
    <message>
        <source>Due </source>
        <translation>Fällig </translation>
    </message>
</context>
<context>
    <name>LocaleHelper</name>
    <message>
        <source>dddd, MMMM d</source>
        <translation>dddd, d. MMMM</translation>
    </message>
    <message>
        <source>ddd d</source>
        <translation>ddd d</translation>
    </message>
    <message>
        <source>MMMM yyyy</source>
        <translation>MMMM yyyy</translation>
    </message>
    <message>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <source>MMMM</source>
        <translation>MMMM</translation>
    </message>
    <message>
        <source>MMM</source>
        <translation>MMM</translation>
    </message>
    <message>
        <source>yyyy</source>
        <translation>yyyy</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>mdy</source>
        <translation>dmy</translation>
    </message>
    <message>
        <source>1</source>
        <translation>2</translation>
    </message>
    <message>
        <source>ddd d MMM</source>
        <translation>ddd d. MMM</translation>
    </message>
    <message>
        <source>ddd MMM d HH:mm:ss yyyy</source>
        <translation>ddd d. MMM yyyy HH:mm:ss</translation>
    </message>
</context>
<context>
    <name>MainWindowQMLIntegrated</name>
    <message>
        <source>Sync Server not started</source>
        <translation>Sync-Server nicht gestartet</translation>
    </message>
    <message>
        <source>The WiFi Sync Server has not been started. Please check that no firewall or security solution is blocking Plumdeck from waiting for incoming network connections or turn off the WiFi Sync Server.</source>
        <translation>Der WLAN-Sync-Server wurde nicht gestartet. Bitte prüfen Sie, ob eine Firewall oder Sicherheitssoftware Plumdeck daran hindert, auf eingehende Netzwerkverbindungen zu warten, oder schalten Sie den WLAN-Sync-Server aus.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Database Not Changed</source>
        <translation>Datenbank nicht gewechselt</translation>
    </message>
    <message>
        <source>The selected database could not be opened. Plumdeck goes on with the database it had open.</source>
        <translation>Die ausgewählte Datenbank konnte nicht geöffnet werden. Plumdeck arbeitet mit der bisher geöffneten Datenbank weiter.</translation>
    </message>
    <message>
        <source>Database Not Accessible</source>
        <translation>Datenbank nicht erreichbar</translation>
    </message>
    <message>
        <source>Neither the selected nor the previous database can be opened. Plumdeck will quit.</source>
        <translation>Weder die ausgewählte noch die bisherige Datenbank kann geöffnet werden. Plumdeck wird beendet.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>https://www.brindlewax.com/support/</source>
        <translation>https://www.brindlewax.com/support/</translation>
    </message>
    <message>
        <source>support@brindlewax.com</source>
        <translation>support@brindlewax.com</translation>
    </message>
    <message>
        <source>Plumdeck for Windows Support Request</source>
        <translation>Supportanfrage zu Plumdeck für Windows</translation>
    </message>
    <message>
        <source>Hi Plumdeck Support Team,

I have some questions/comments about Plumdeck:

</source>
        <translation>Hallo Plumdeck-Support-Team,

ich habe Fragen/Anmerkungen zu Plumdeck:

</translation>
    </message>
    <message>
        <source>Try Brindlewax to manage your tasks!</source>
        <translation>Probieren Sie Brindlewax für Ihre Aufgaben!</translation>
    </message>
    <message>
        <source>
I&apos;m managing my tasks with Brindlewax now. Try it - Brindlewax is easy to use and really helps you to manage your stuff! 

And it&apos;s available for iPhone, iPad, Windows and Mac!


Get it from </source>
        <translation>
Ich verwalte meine Aufgaben jetzt mit Brindlewax. Probieren Sie es aus - Brindlewax ist einfach zu bedienen und hilft wirklich, alles im Griff zu behalten! 

Und es gibt es für iPhone, iPad, Windows und Mac!


Erhältlich bei </translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Neues Fenster</translation>
    </message>
    <message>
        <source>Add &amp;Project</source>
        <translation>&amp;Projekt hinzufügen</translation>
    </message>
    <message>
        <source>Add Project from &amp;Template...</source>
        <translation>Projekt aus &amp;Vorlage hinzufügen...</translation>
    </message>
    <message>
        <source>Add &amp;Context</source>
        <translation>&amp;Kontext hinzufügen</translation>
    </message>
    <message>
        <source>Import from File...</source>
        <translation>Aus Datei importieren...</translation>
    </message>
    <message>
        <source>Import from OSX Reminders...</source>
        <translation>Aus OSX-Erinnerungen importieren...</translation>
    </message>
    <message>
        <source>Import Tasks from Outlook...</source>
        <translation>Aufgaben aus Outlook importieren...</translation>
    </message>
    <message>
        <source>Import from Google Tasks...</source>
        <translation>Aus Google Tasks importieren...</translation>
    </message>
    <message>
        <source>Import MindMap (.mm)...</source>
        <translation>Mindmap importieren (.mm)...</translation>
    </message>
    <message>
        <source>Import MindMap (.mmap)...</source>
        <translation>Mindmap importieren (.mmap)...</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>&amp;Page Setup...</source>
        <translation>&amp;Seite einrichten...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Paste as Task</source>
        <translation>Als Aufgabe ein&amp;fügen</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>&amp;Duplizieren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>&amp;Deselect</source>
        <translation>Auswahl a&amp;ufheben</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Add Attachment...</source>
        <translation>&amp;Anhang hinzufügen...</translation>
    </message>
    <message>
        <source>Convert to Project...</source>
        <translation>In Projekt umwandeln...</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Show On Hold</source>
        <translation>Zurückgestellte anzeigen</translation>
    </message>
    <message>
        <source>Show Cancelled</source>
        <translation>Abgebrochene anzeigen</translation>
    </message>
    <message>
        <source>Show Completed</source>
        <translation>Erledigte anzeigen</translation>
    </message>
    <message>
        <source>&amp;Inbox</source>
        <translation>&amp;Eingang</translation>
    </message>
    <message>
        <source>&amp;Review Next Steps</source>
        <translation>&amp;Nächste Schritte prüfen</translation>
    </message>
    <message>
        <source>&amp;Project Dashboard</source>
        <translation>&amp;Projekt-Dashboard</translation>
    </message>
    <message>
        <source>&amp;Review Next Steps for Today</source>
        <translation>Nächste Schritte für &amp;heute prüfen</translation>
    </message>
    <message>
        <source>&amp;Review by Duration</source>
        <translation>Nach &amp;Dauer prüfen</translation>
    </message>
    <message>
        <source>&amp;Review Flagged</source>
        <translation>&amp;Markierte prüfen</translation>
    </message>
    <message>
        <source>&amp;Review Everything</source>
        <translation>&amp;Alles prüfen</translation>
    </message>
    <message>
        <source>&amp;Review by Priority</source>
        <translation>Nach P&amp;riorität prüfen</translation>
    </message>
    <message>
        <source>&amp;Review Repeating</source>
        <translation>&amp;Wiederkehrende prüfen</translation>
    </message>
    <message>
        <source>&amp;Projects</source>
        <translation>&amp;Projekte</translation>
    </message>
    <message>
        <source>&amp;Contexts</source>
        <translation>&amp;Kontexte</translation>
    </message>
    <message>
        <source>&amp;Completed</source>
        <translation>&amp;Erledigt</translation>
    </message>
    <message>
        <source>&amp;Trash</source>
        <translation>Papier&amp;korb</translation>
    </message>
    <message>
        <source>&amp;AID Filter Off</source>
        <translation>&amp;AID-Filter aus</translation>
    </message>
    <message>
        <source>&amp;Intelligent Action Filter</source>
        <translation>&amp;Intelligenter Aktionsfilter</translation>
    </message>
    <message>
        <source>&amp;Actions only</source>
        <translation>Nur &amp;Aktionen</translation>
    </message>
    <message>
        <source>&amp;Information only</source>
        <translation>Nur &amp;Informationen</translation>
    </message>
    <message>
        <source>&amp;Decisions only</source>
        <translation>Nur &amp;Entscheidungen</translation>
    </message>
    <message>
        <source>&amp;Flagged</source>
        <translation>&amp;Markiert</translation>
    </message>
    <message>
        <source>&amp;Prioritized</source>
        <translation>Nach &amp;Priorität</translation>
    </message>
    <message>
        <source>&amp;Most Recent Entries</source>
        <translation>&amp;Neueste Einträge</translation>
    </message>
    <message>
        <source>&amp;Due Next</source>
        <translation>Als Nächstes &amp;fällig</translation>
    </message>
    <message>
        <source>&amp;Alphabetically</source>
        <translation>&amp;Alphabetisch</translation>
    </message>
    <message>
        <source>&amp;Manually</source>
        <translation>&amp;Manuell</translation>
    </message>
    <message>
        <source>Expand &amp;All Projects</source>
        <translation>&amp;Alle Projekte aufklappen</translation>
    </message>
    <message>
        <source>&amp;Expand Active</source>
        <translation>Aktive auf&amp;klappen</translation>
    </message>
    <message>
        <source>&amp;Collapse Subprojects</source>
        <translation>Unterprojekte &amp;zuklappen</translation>
    </message>
    <message>
        <source>Expand &amp;All Contexts</source>
        <translation>&amp;Alle Kontexte aufklappen</translation>
    </message>
    <message>
        <source>&amp;Collapse Subcontexts</source>
        <translation>Unterkontexte &amp;zuklappen</translation>
    </message>
    <message>
        <source>&amp;Reload and Sort</source>
        <translation>&amp;Neu laden und sortieren</translation>
    </message>
    <message>
        <source>&amp;Show Completed</source>
        <translation>&amp;Erledigte anzeigen</translation>
    </message>
    <message>
        <source>&amp;Show Structure</source>
        <translation>&amp;Struktur anzeigen</translation>
    </message>
    <message>
        <source>In-Place Sub&amp;projects</source>
        <translation>Unter&amp;projekte an Ort und Stelle</translation>
    </message>
    <message>
        <source>In-Place &amp;Subcontexts</source>
        <translation>Unter&amp;kontexte an Ort und Stelle</translation>
    </message>
    <message>
        <source>&amp;Enter Full Screen...</source>
        <translation>&amp;Vollbild...</translation>
    </message>
    <message>
        <source>&amp;Flag Folder</source>
        <translation>Ordner &amp;markieren</translation>
    </message>
    <message>
        <source>&amp;Project</source>
        <translation>&amp;Projekt</translation>
    </message>
    <message>
        <source>&amp;Folder</source>
        <translation>&amp;Ordner</translation>
    </message>
    <message>
        <source>&amp;Meeting</source>
        <translation>&amp;Meeting</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Grün</translation>
    </message>
    <message>
        <source>&amp;Yellow</source>
        <translation>G&amp;elb</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Rot</translation>
    </message>
    <message>
        <source>&amp;Active</source>
        <translation>&amp;Aktiv</translation>
    </message>
    <message>
        <source>&amp;On Hold</source>
        <translation>&amp;Zurückgestellt</translation>
    </message>
    <message>
        <source>&amp;Canceled</source>
        <translation>A&amp;bgebrochen</translation>
    </message>
    <message>
        <source>&amp;Save as Template...</source>
        <translation>Als &amp;Vorlage speichern...</translation>
    </message>
    <message>
        <source>&amp;Add Collection/Context</source>
        <translation>&amp;Sammlung/Kontext hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Add New Sub-Collection/Sub-Context</source>
        <translation>Neue &amp;Untersammlung/Unterkontext hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove Project/Context</source>
        <translation>Projekt/Kontext &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Add Task (Auto-Level)</source>
        <translation>&amp;Aufgabe hinzufügen (automatische Ebene)</translation>
    </message>
    <message>
        <source>&amp;Add Task at Sublevel</source>
        <translation>Aufgabe auf &amp;Unterebene hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Add Task at Current Level</source>
        <translation>Aufgabe auf &amp;aktueller Ebene hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Add Task at Top Level</source>
        <translation>Aufgabe auf &amp;oberster Ebene hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Add Action</source>
        <translation>&amp;Aktion hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Add Information</source>
        <translation>&amp;Information hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Add Decision</source>
        <translation>&amp;Entscheidung hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Add New Sub-Item</source>
        <translation>Neuen &amp;Untereintrag hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete Item</source>
        <translation>Eintrag &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Delete Tag from Item</source>
        <translation>&amp;Schlagwort vom Eintrag entfernen</translation>
    </message>
    <message>
        <source>&amp;Re-Enable First Run</source>
        <translation>Ersten &amp;Start wieder aktivieren</translation>
    </message>
    <message>
        <source>&amp;Check for Updates...</source>
        <translation>Nach &amp;Updates suchen...</translation>
    </message>
    <message>
        <source>&amp;Welcome Assistant</source>
        <translation>&amp;Willkommensassistent</translation>
    </message>
    <message>
        <source>&amp;Online Manuals</source>
        <translation>&amp;Online-Handbücher</translation>
    </message>
    <message>
        <source>&amp;Create Tutorial Entries</source>
        <translation>&amp;Tutorial-Einträge anlegen</translation>
    </message>
    <message>
        <source>&amp;Show Tutorial</source>
        <translation>Tutorial an&amp;zeigen</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>&amp;Contact Us (Email)</source>
        <translation>&amp;Kontakt (E-Mail)</translation>
    </message>
    <message>
        <source>&amp;Recommend to Friends (Email)</source>
        <translation>Freunden &amp;empfehlen (E-Mail)</translation>
    </message>
    <message>
        <source>&amp;Rate Plumdeck on Mac AppStore</source>
        <translation>Plumdeck im Mac AppStore &amp;bewerten</translation>
    </message>
    <message>
        <source>&amp;Online Support</source>
        <translation>&amp;Online-Support</translation>
    </message>
    <message>
        <source>Plumdeck for Mac</source>
        <translation>Plumdeck für Mac</translation>
    </message>
    <message>
        <source>Plumdeck for Windows</source>
        <translation>Plumdeck für Windows</translation>
    </message>
    <message>
        <source>Plumdeck for iOS</source>
        <translation>Plumdeck für iOS</translation>
    </message>
    <message>
        <source>Brindlewax NIMBO5</source>
        <translation>Brindlewax NIMBO5</translation>
    </message>
    <message>
        <source>&amp;Empty Trash...</source>
        <translation>Papierkorb l&amp;eeren...</translation>
    </message>
    <message>
        <source>&amp;Move all Completed to Trash...</source>
        <translation>Alle erledigten in den &amp;Papierkorb...</translation>
    </message>
    <message>
        <source>&amp;Move all Overdue to Today...</source>
        <translation>Alle &amp;überfälligen auf heute...</translation>
    </message>
    <message>
        <source>Share Project...</source>
        <translation>Projekt teilen...</translation>
    </message>
    <message>
        <source>Send Item By Email...</source>
        <translation>Eintrag per E-Mail senden...</translation>
    </message>
    <message>
        <source>Send Task List By Email...</source>
        <translation>Aufgabenliste per E-Mail senden...</translation>
    </message>
    <message>
        <source>Create Report...</source>
        <translation>Bericht erstellen...</translation>
    </message>
    <message>
        <source>Export as Image...</source>
        <translation>Als Bild exportieren...</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;Minimieren</translation>
    </message>
    <message>
        <source>&amp;Task Inspector</source>
        <translation>&amp;Aufgaben-Inspektor</translation>
    </message>
    <message>
        <source>&amp;Quick Add</source>
        <translation>&amp;Schnelleingabe</translation>
    </message>
    <message>
        <source>Move all Overdue items to Today</source>
        <translation>Alle überfälligen Einträge auf heute verschieben</translation>
    </message>
    <message>
        <source>Do you really want to reschedule the next review of all overdue items for today? This action cannot be undone.</source>
        <translation>Möchten Sie die Wiedervorlage aller überfälligen Einträge wirklich auf heute legen? Dieser Vorgang kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Move to Today</source>
        <translation>Auf heute verschieben</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Inbox for review today</source>
        <translation>Eingang, Wiedervorlage heute</translation>
    </message>
    <message>
        <source>Inbox for review tomorrow</source>
        <translation>Eingang, Wiedervorlage morgen</translation>
    </message>
    <message>
        <source>URL added to </source>
        <translation>URL hinzugefügt zu </translation>
    </message>
    <message>
        <source>Task added to Inbox</source>
        <translation>Aufgabe zum Eingang hinzugefügt</translation>
    </message>
    <message>
        <source>Convert to Project</source>
        <translation>In Projekt umwandeln</translation>
    </message>
    <message>
        <source>Convert Tasks to Project</source>
        <translation>Aufgaben in Projekt umwandeln</translation>
    </message>
    <message>
        <source>You need to select the top level task that has to be converted to a project.

All subtasks will be moved to the new project automatically.</source>
        <translation>Wählen Sie die Aufgabe der obersten Ebene aus, die in ein Projekt umgewandelt werden soll.

Alle Unteraufgaben werden automatisch in das neue Projekt verschoben.</translation>
    </message>
    <message>
        <source>Convert Task with Subtasks to Project</source>
        <translation>Aufgabe mit Unteraufgaben in Projekt umwandeln</translation>
    </message>
    <message>
        <source>Convert Task to Project</source>
        <translation>Aufgabe in Projekt umwandeln</translation>
    </message>
    <message>
        <source>This action will convert the selected task into a new project and move all subtasks (including completed and deleted) to the new Project. This action cannot be undone.</source>
        <translation>Die ausgewählte Aufgabe wird in ein neues Projekt umgewandelt, und alle Unteraufgaben (auch erledigte und gelöschte) werden in das neue Projekt verschoben. Dieser Vorgang kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>This action will convert the selected task into a new project. This action cannot be undone.</source>
        <translation>Die ausgewählte Aufgabe wird in ein neues Projekt umgewandelt. Dieser Vorgang kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Add Attachment</source>
        <translation>Anhang hinzufügen</translation>
    </message>
    <message>
        <source>Files (*.*)</source>
        <translation>Dateien (*.*)</translation>
    </message>
    <message>
        <source>Save attachments</source>
        <translation>Anhänge speichern</translation>
    </message>
    <message>
        <source>Error saving attachments</source>
        <translation>Fehler beim Speichern der Anhänge</translation>
    </message>
    <message>
        <source>Save Attachments to</source>
        <translation>Anhänge speichern in</translation>
    </message>
    <message>
        <source>Attachments saved</source>
        <translation>Anhänge gespeichert</translation>
    </message>
    <message>
        <source>Your attachments have been saved successfully at </source>
        <translation>Ihre Anhänge wurden gespeichert in </translation>
    </message>
    <message>
        <source>PNG Images (*.png);;JPG Images (*.jpg);;Text files (*.txt);;XML files (*.xml)</source>
        <translation>PNG-Bilder (*.png);;JPG-Bilder (*.jpg);;Textdateien (*.txt);;XML-Dateien (*.xml)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Save attachment</source>
        <translation>Anhang speichern</translation>
    </message>
    <message>
        <source>Error saving attachment</source>
        <translation>Fehler beim Speichern des Anhangs</translation>
    </message>
    <message>
        <source>An error occurred while saving the attachment. Please check write privileges and available space.</source>
        <translation>Beim Speichern des Anhangs ist ein Fehler aufgetreten. Bitte prüfen Sie Schreibrechte und freien Speicherplatz.</translation>
    </message>
    <message>
        <source>Open Attachment</source>
        <translation>Anhang öffnen</translation>
    </message>
    <message>
        <source>The attachment &quot;%1&quot; is of the type &quot;%2&quot;, which is not a document, picture, sound or video. Opening it may run it on this computer. Open it only when you trust its source.</source>
        <translation>Der Anhang „%1“ hat den Typ „%2“ und ist weder Dokument, Bild, Ton noch Video. Beim Öffnen kann er auf diesem Computer ausgeführt werden. Öffnen Sie ihn nur, wenn Sie seiner Quelle vertrauen.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Outlook Tasks Import</source>
        <translation>Outlook-Aufgabenimport</translation>
    </message>
    <message>
        <source>Import Outlook Tasks</source>
        <translation>Outlook-Aufgaben importieren</translation>
    </message>
    <message>
        <source>Click &apos;Import Default&apos; to import from the Outlook default tasks folder. If you created your own task folders, click &apos;Select Folder&apos; and switch to Outlook to select your top level task folder. All subfolders are automatically imported.</source>
        <translation>Klicken Sie auf „Standard importieren“, um aus dem Standard-Aufgabenordner von Outlook zu importieren. Wenn Sie eigene Aufgabenordner angelegt haben, klicken Sie auf „Ordner auswählen“ und wählen Sie in Outlook Ihren obersten Aufgabenordner. Alle Unterordner werden automatisch importiert.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Import Default</source>
        <translation>Standard importieren</translation>
    </message>
    <message>
        <source>Not started: %1</source>
        <translation>Nicht gestartet: %1</translation>
    </message>
    <message>
        <source>Listening on port %1, being announced</source>
        <translation>Empfangsbereit auf Port %1, wird angekündigt</translation>
    </message>
    <message>
        <source>Listening on port %1, announced as &quot;%2&quot;</source>
        <translation>Empfangsbereit auf Port %1, angekündigt als „%2“</translation>
    </message>
    <message>
        <source>Listening on port %1, not announced: no DNS-SD daemon</source>
        <translation>Empfangsbereit auf Port %1, nicht angekündigt: kein DNS-SD-Dienst</translation>
    </message>
    <message>
        <source>Listening on port %1, not announced: DNS-SD error %2</source>
        <translation>Empfangsbereit auf Port %1, nicht angekündigt: DNS-SD-Fehler %2</translation>
    </message>
    <message>
        <source>The selected database could not be opened. Plumdeck goes on with the database it had open, but its password could not be stored again: enter it in the settings before the next start.</source>
        <translation>Die ausgewählte Datenbank konnte nicht geöffnet werden. Plumdeck arbeitet mit der bisher geöffneten Datenbank weiter, aber ihr Passwort konnte nicht erneut gespeichert werden: Geben Sie es vor dem nächsten Start in den Einstellungen ein.</translation>
    </message>
    <message>
        <source>Outlook is not available</source>
        <translation>Outlook ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Outlook tasks are imported from Microsoft Outlook on this computer, and Outlook could not be reached here. Nothing was imported.</source>
        <translation>Outlook-Aufgaben werden aus Microsoft Outlook auf diesem Computer importiert, und Outlook war hier nicht erreichbar. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Outlook tasks not imported</source>
        <translation>Outlook-Aufgaben nicht importiert</translation>
    </message>
    <message>
        <source>The tasks could not be stored. Nothing was imported.</source>
        <translation>Die Aufgaben konnten nicht gespeichert werden. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Not every Outlook task was imported</source>
        <translation>Nicht alle Outlook-Aufgaben wurden importiert</translation>
    </message>
    <message>
        <source>Outlook tasks that could not be stored: %1. The other tasks were imported.</source>
        <translation>Outlook-Aufgaben, die nicht gespeichert werden konnten: %1. Die übrigen Aufgaben wurden importiert.</translation>
    </message>
    <message>
        <source>The attachment could not be opened</source>
        <translation>Der Anhang konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The copy it is opened from could not be written to %1. Please check write privileges and available space.</source>
        <translation>Die Kopie, aus der er geöffnet wird, konnte nicht in %1 geschrieben werden. Bitte prüfen Sie die Schreibrechte und den freien Speicherplatz.</translation>
    </message>
    <message>
        <source>Backup Not Made</source>
        <translation>Sicherung nicht erstellt</translation>
    </message>
    <message>
        <source>Plumdeck could not back up the database as it closed.</source>
        <translation>Plumdeck konnte die Datenbank beim Beenden nicht sichern.</translation>
    </message>
    <message>
        <source>Backup folder: %1</source>
        <translation>Sicherungsordner: %1</translation>
    </message>
    <message>
        <source>The next close tries again. Choose another backup folder in the settings if this one cannot be written.</source>
        <translation>Beim nächsten Beenden wird es erneut versucht. Wählen Sie in den Einstellungen einen anderen Sicherungsordner, wenn dieser nicht beschreibbar ist.</translation>
    </message>
    <message>
        <source>The attachment is no longer stored with the task: a sync or a deletion removed it.</source>
        <translation>Der Anhang ist nicht mehr bei der Aufgabe gespeichert: eine Synchronisierung oder ein Löschen hat ihn entfernt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer stored with the task: a sync or a deletion removed it.</source>
        <translation>„%1“ ist nicht mehr bei der Aufgabe gespeichert: eine Synchronisierung oder ein Löschen hat die Datei entfernt.</translation>
    </message>
    <message>
        <source>The task was changed since.</source>
        <translation>Die Aufgabe wurde inzwischen geändert.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The task was changed after this step, here, in another window or by a sync. The newer change is kept, and the step is skipped.</source>
        <translation>Die Aufgabe wurde nach diesem Schritt geändert, hier, in einem anderen Fenster oder durch eine Synchronisierung. Die neuere Änderung bleibt erhalten, und der Schritt wird übersprungen.</translation>
    </message>
    <message>
        <source>The Cloud account&apos;s data could not all be removed.</source>
        <translation>Die Daten des Cloud-Kontos konnten nicht alle entfernt werden.</translation>
    </message>
    <message>
        <source>You are signed out, but the database did not take the removal of the changes waiting for the Cloud, of the project members or of the projects shared with you. Check that the database file can be written and that the disk has room.</source>
        <translation>Sie sind abgemeldet, aber die Datenbank hat das Entfernen der Änderungen, die auf die Cloud warten, der Projektmitglieder oder der mit Ihnen geteilten Projekte nicht angenommen. Prüfen Sie, ob die Datenbankdatei beschreibbar ist und ob auf dem Datenträger Platz ist.</translation>
    </message>
    <message>
        <source>The tasks on this computer could not be replaced.</source>
        <translation>Die Aufgaben auf diesem Computer konnten nicht ersetzt werden.</translation>
    </message>
    <message>
        <source>The database did not take their removal, so they stay beside the tasks that come from the Cloud. Check that the database file can be written and that the disk has room.</source>
        <translation>Die Datenbank hat ihr Entfernen nicht angenommen, daher bleiben sie neben den Aufgaben aus der Cloud erhalten. Prüfen Sie, ob die Datenbankdatei beschreibbar ist und ob auf dem Datenträger Platz ist.</translation>
    </message>
    <message>
        <source>Some attachments were not saved</source>
        <translation>Einige Anhänge wurden nicht gespeichert</translation>
    </message>
    <message>
        <source>%1 of %2 attachments were saved in %3. The others could not be written there. Please check write privileges and available space.</source>
        <translation>%1 von %2 Anhängen wurden in %3 gespeichert. Die anderen konnten dort nicht geschrieben werden. Bitte prüfen Sie die Schreibrechte und den freien Speicherplatz.</translation>
    </message>
    <message>
        <source>No attachment could be saved in %1. Please check that the folder exists, that you may write to it and that there is space left.</source>
        <translation>Kein Anhang konnte in %1 gespeichert werden. Bitte prüfen Sie, ob der Ordner existiert, ob Sie darin schreiben dürfen und ob noch Speicherplatz frei ist.</translation>
    </message>
    <message>
        <source>No attachments to save</source>
        <translation>Keine Anhänge zu speichern</translation>
    </message>
    <message>
        <source>The selected tasks have no attachments, so nothing was saved in %1.</source>
        <translation>Die ausgewählten Aufgaben haben keine Anhänge, daher wurde nichts in %1 gespeichert.</translation>
    </message>
    <message>
        <source>The attachments could not be read.</source>
        <translation>Die Anhänge konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The database did not give the attachments of all the selected tasks, so those were not saved. Check that the database file can be read, then try again.</source>
        <translation>Die Datenbank hat die Anhänge nicht aller ausgewählten Aufgaben geliefert, daher wurden diese nicht gespeichert. Prüfen Sie, ob die Datenbankdatei gelesen werden kann, und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>ModernSettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>PreferencesHandler</name>
    <message>
        <source>Database Folder does not exist</source>
        <translation>Datenbankordner existiert nicht</translation>
    </message>
    <message>
        <source>The currently selected Database folder does not exist. It seems the database file or location has been modified outside Plumdeck. Please create a new database or select an existing database.</source>
        <translation>Der ausgewählte Datenbankordner existiert nicht. Offenbar wurden Datenbankdatei oder Speicherort außerhalb von Plumdeck geändert. Bitte legen Sie eine neue Datenbank an oder wählen Sie eine vorhandene aus.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Please enter the server and the database.</source>
        <translation>Bitte geben Sie den Server und die Datenbank ein.</translation>
    </message>
    <message>
        <source>The server could not be reached or refused the login: %1</source>
        <translation>Der Server war nicht erreichbar oder hat die Anmeldung abgelehnt: %1</translation>
    </message>
    <message>
        <source>The database %1 holds no Plumdeck tables. Please set it up with the schema script first.</source>
        <translation>Die Datenbank %1 enthält keine Plumdeck-Tabellen. Bitte richten Sie sie zuerst mit dem Schema-Skript ein.</translation>
    </message>
    <message>
        <source>The settings could not be written.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Backup Folder does not exist</source>
        <translation>Sicherungsordner existiert nicht</translation>
    </message>
    <message>
        <source>The currently selected Backup folder does not exist. It will be automatically created when you create a backup.</source>
        <translation>Der ausgewählte Sicherungsordner existiert nicht. Er wird beim Anlegen einer Sicherung automatisch erstellt.</translation>
    </message>
    <message>
        <source>Choose the Backup Folder</source>
        <translation>Sicherungsordner wählen</translation>
    </message>
    <message>
        <source>The devices synced with could not be read from the library.</source>
        <translation>Die Geräte, mit denen synchronisiert wurde, konnten nicht aus der Bibliothek gelesen werden.</translation>
    </message>
    <message>
        <source>The setting could not be saved: the settings file cannot be written. It keeps what was stored before.</source>
        <translation>Die Einstellung konnte nicht gespeichert werden: Die Einstellungsdatei ist nicht beschreibbar. Sie behält den zuvor gespeicherten Wert.</translation>
    </message>
</context>
<context>
    <name>ProjectListModel</name>
    <message>
        <source>JOINED PROJECTS</source>
        <translation>GETEILTE PROJEKTE</translation>
    </message>
    <message>
        <source>ARCHIVES</source>
        <translation>ARCHIV</translation>
    </message>
    <message>
        <source>COMPLETED</source>
        <translation>ERLEDIGT</translation>
    </message>
    <message>
        <source>TRASH</source>
        <translation>PAPIERKORB</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Überfällig</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>Next Week</source>
        <translation>Nächste Woche</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Markiert</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>Wiederkehrend</translation>
    </message>
    <message>
        <source>Someday</source>
        <translation>Irgendwann</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>The change could not be saved.</source>
        <translation>Die Änderung konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The database did not take it, so the library keeps what was stored before. Check that the database file can be written and that the disk has room.</source>
        <translation>Die Datenbank hat sie nicht angenommen, daher behält die Bibliothek die zuvor gespeicherten Werte. Prüfen Sie, ob die Datenbankdatei beschreibbar ist und ob auf dem Datenträger Platz ist.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The move was not made.</source>
        <translation>Die Verschiebung wurde nicht ausgeführt.</translation>
    </message>
    <message>
        <source>Where it would go could not be read from the database, so it stays where it was. Check that the database file can be read, then try again.</source>
        <translation>Der neue Platz konnte nicht aus der Datenbank gelesen werden, daher bleibt es, wo es war. Prüfen Sie, ob die Datenbankdatei gelesen werden kann, und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>ServerConnectionWatch</name>
    <message>
        <source>Connection to the Server Restored</source>
        <translation>Verbindung zum Server wiederhergestellt</translation>
    </message>
    <message>
        <source>The connection to the database server was interrupted and has been made again. A change made while it was interrupted was not saved: the lists now show what the server holds.</source>
        <translation>Die Verbindung zum Datenbankserver war unterbrochen und wurde wiederhergestellt. Eine Änderung während der Unterbrechung wurde nicht gespeichert: Die Listen zeigen jetzt, was der Server enthält.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Database Server Not Reachable</source>
        <translation>Datenbankserver nicht erreichbar</translation>
    </message>
    <message>
        <source>The connection to the database server was lost and cannot be made again. Changes are not saved until the server can be reached; Plumdeck tries again at the next change.</source>
        <translation>Die Verbindung zum Datenbankserver ist verloren und kann nicht wiederhergestellt werden. Änderungen werden nicht gespeichert, bis der Server erreichbar ist; Plumdeck versucht es bei der nächsten Änderung erneut.</translation>
    </message>
</context>
<context>
    <name>SyncServer</name>
    <message>
        <source>New Sync Partner</source>
        <translation>Neuer Sync-Partner</translation>
    </message>
    <message>
        <source>A new sync partner asks to synchronise with this computer: &quot;%1&quot;.</source>
        <translation>Ein neuer Sync-Partner möchte sich mit diesem Computer synchronisieren: „%1“.</translation>
    </message>
    <message>
        <source>Confirmation code: %1</source>
        <translation>Bestätigungscode: %1</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Zulassen</translation>
    </message>
    <message>
        <source>Refuse</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>To authorize the new sync partner enter the confirmation code: %1</source>
        <translation>Geben Sie den Bestätigungscode ein, um den neuen Sync-Partner zuzulassen: %1</translation>
    </message>
    <message>
        <source>WiFi Sync</source>
        <translation>WLAN-Sync</translation>
    </message>
    <message>
        <source>The changes sent by &quot;%1&quot; could not be saved.</source>
        <translation>Die von „%1“ gesendeten Änderungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Some changes sent by &quot;%1&quot; could not be saved (%2 of %3).</source>
        <translation>Einige von „%1“ gesendete Änderungen konnten nicht gespeichert werden (%2 von %3).</translation>
    </message>
    <message>
        <source>The sync with &quot;%1&quot; failed: the changes of this library could not be read.</source>
        <translation>Die Synchronisierung mit „%1“ ist fehlgeschlagen: Die Änderungen dieser Bibliothek konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The changes sent by &quot;%1&quot; were not saved: they are larger than a sync takes.</source>
        <translation>Die von „%1“ gesendeten Änderungen wurden nicht gespeichert: Sie sind größer, als eine Synchronisierung annimmt.</translation>
    </message>
    <message>
        <source>1 task of a project deleted on &quot;%1&quot; was moved to the Inbox.</source>
        <translation>1 Aufgabe eines auf „%1“ gelöschten Projekts wurde in den Eingang verschoben.</translation>
    </message>
    <message>
        <source>%1 tasks of a project deleted on &quot;%2&quot; were moved to the Inbox.</source>
        <translation>%1 Aufgaben eines auf „%2“ gelöschten Projekts wurden in den Eingang verschoben.</translation>
    </message>
    <message>
        <source>1 project inside a project deleted on &quot;%1&quot; was moved to the top of the library.</source>
        <translation>1 Projekt in einem auf „%1“ gelöschten Projekt wurde an die oberste Ebene der Bibliothek verschoben.</translation>
    </message>
    <message>
        <source>%1 projects inside a project deleted on &quot;%2&quot; were moved to the top of the library.</source>
        <translation>%1 Projekte in einem auf „%2“ gelöschten Projekt wurden an die oberste Ebene der Bibliothek verschoben.</translation>
    </message>
    <message>
        <source>1 context inside a context deleted on &quot;%1&quot; was moved to the top of the library.</source>
        <translation>1 Kontext in einem auf „%1“ gelöschten Kontext wurde an die oberste Ebene der Bibliothek verschoben.</translation>
    </message>
    <message>
        <source>%1 contexts inside a context deleted on &quot;%2&quot; were moved to the top of the library.</source>
        <translation>%1 Kontexte in einem auf „%2“ gelöschten Kontext wurden an die oberste Ebene der Bibliothek verschoben.</translation>
    </message>
    <message>
        <source>The new sync partner &quot;%1&quot; was refused: the question was not answered in time.</source>
        <translation>Der neue Sync-Partner „%1“ wurde abgewiesen: Die Frage wurde nicht rechtzeitig beantwortet.</translation>
    </message>
    <message>
        <source>Earlier notices left out: %1.</source>
        <translation>Frühere Hinweise ausgelassen: %1.</translation>
    </message>
    <message>
        <source>A text sent by &quot;%1&quot; was longer than the database takes and was shortened to fit. A shortened name or task link is kept whole at the start of its note.</source>
        <translation>Ein von „%1“ gesendeter Text war länger, als die Datenbank annimmt, und wurde passend gekürzt. Ein gekürzter Name oder Aufgabenlink steht vollständig am Anfang seiner Notiz.</translation>
    </message>
    <message>
        <source>%1 texts sent by &quot;%2&quot; were longer than the database takes and were shortened to fit. A shortened name or task link is kept whole at the start of its note.</source>
        <translation>%1 von „%2“ gesendete Texte waren länger, als die Datenbank annimmt, und wurden passend gekürzt. Ein gekürzter Name oder Aufgabenlink steht vollständig am Anfang seiner Notiz.</translation>
    </message>
    <message>
        <source>1 change sent by &quot;%1&quot; was not taken: this computer changed the record, or what it holds, during the sync and sends its version to &quot;%1&quot; next time.</source>
        <translation>1 von „%1“ gesendete Änderung wurde nicht übernommen: Dieser Computer hat den Datensatz oder seinen Inhalt während der Synchronisierung geändert und sendet seine Fassung beim nächsten Mal an „%1“.</translation>
    </message>
    <message>
        <source>%1 changes sent by &quot;%2&quot; were not taken: this computer changed the records, or what they hold, during the sync and sends its versions to &quot;%2&quot; next time.</source>
        <translation>%1 von „%2“ gesendete Änderungen wurden nicht übernommen: Dieser Computer hat die Datensätze oder ihren Inhalt während der Synchronisierung geändert und sendet seine Fassungen beim nächsten Mal an „%2“.</translation>
    </message>
</context>
<context>
    <name>XACalendarModel</name>
    <message>
        <source>TODAY</source>
        <translation>HEUTE</translation>
    </message>
    <message>
        <source>TOMORROW</source>
        <translation>MORGEN</translation>
    </message>
    <message>
        <source>Calendar disabled.</source>
        <translation>Kalender deaktiviert.</translation>
    </message>
    <message>
        <source>All Day</source>
        <comment>Calendar View</comment>
        <translation>Ganztägig</translation>
    </message>
</context>
<context>
    <name>XADBHelper</name>
    <message>
        <source>Create Plumdeck Database</source>
        <translation>Plumdeck-Datenbank anlegen</translation>
    </message>
    <message>
        <source>Open Plumdeck Database</source>
        <translation>Plumdeck-Datenbank öffnen</translation>
    </message>
    <message>
        <source>Plumdeck Database Files (*.pldb)</source>
        <translation>Plumdeck-Datenbankdateien (*.pldb)</translation>
    </message>
    <message>
        <source>The database file %1 does not exist.</source>
        <translation>Die Datenbankdatei %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The backup folder %1 cannot be written.</source>
        <translation>In den Sicherungsordner %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>A backup was made in this second already. Please try again in a moment.</source>
        <translation>In dieser Sekunde wurde bereits eine Sicherung angelegt. Bitte versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>The backup could not be written: %1</source>
        <translation>Die Sicherung konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The database is being written. Please try again in a moment.</source>
        <translation>Die Datenbank wird gerade geschrieben. Bitte versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source> for </source>
        <translation> für </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>OPEN TEMPLATE FILE: </source>
        <translation>VORLAGENDATEI ÖFFNEN: </translation>
    </message>
    <message>
        <source>The folder %1 does not exist. The database was not created.</source>
        <translation>Der Ordner %1 existiert nicht. Die Datenbank wurde nicht angelegt.</translation>
    </message>
    <message>
        <source>The database %1 could not be created in %2. Is the folder writable?</source>
        <translation>Die Datenbank %1 konnte in %2 nicht angelegt werden. Ist der Ordner beschreibbar?</translation>
    </message>
    <message>
        <source>The settings could not be written, so %1 is not selected. Plumdeck goes on with the database it has open.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden, daher ist %1 nicht ausgewählt. Plumdeck arbeitet mit der geöffneten Datenbank weiter.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not used: it is larger than %2 MB, the most a template may have.</source>
        <translation>„%1“ wurde nicht verwendet: Die Datei ist größer als %2 MB, mehr darf eine Vorlage nicht haben.</translation>
    </message>
    <message>
        <source>The library is on a database server, so there is no database file here to copy. Back it up on the server.</source>
        <translation>Die Bibliothek liegt auf einem Datenbankserver, daher gibt es hier keine Datenbankdatei zum Kopieren. Sichern Sie sie auf dem Server.</translation>
    </message>
    <message>
        <source>The choice could not be saved.</source>
        <translation>Die Auswahl konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The settings file cannot be written, so this choice lasts only until Plumdeck closes. Check that the settings file can be written.</source>
        <translation>Die Einstellungsdatei ist nicht beschreibbar, daher gilt diese Auswahl nur, bis Plumdeck beendet wird. Prüfen Sie, ob die Einstellungsdatei beschreibbar ist.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>XAExportManager</name>
    <message>
        <source>Report Manager</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Bericht erstellen</translation>
    </message>
    <message>
        <source>Report Path:</source>
        <translation>Berichtspfad:</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>User Defined Template...</source>
        <translation>Eigene Vorlage...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Report Template does not exist</source>
        <translation>Berichtsvorlage existiert nicht</translation>
    </message>
    <message>
        <source>The currently selected Report Template does not exist. Please check your installation.</source>
        <translation>Die ausgewählte Berichtsvorlage existiert nicht. Bitte prüfen Sie Ihre Installation.</translation>
    </message>
    <message>
        <source>Report Template file not found</source>
        <translation>Berichtsvorlagendatei nicht gefunden</translation>
    </message>
    <message>
        <source>The currently selected Report Template file cannot be found. Please check your installation.</source>
        <translation>Die ausgewählte Berichtsvorlagendatei wurde nicht gefunden. Bitte prüfen Sie Ihre Installation.</translation>
    </message>
    <message>
        <source>Choose User Defined Template</source>
        <translation>Eigene Vorlage wählen</translation>
    </message>
    <message>
        <source>User defined file does not contain template</source>
        <translation>Eigene Datei enthält keine Vorlage</translation>
    </message>
    <message>
        <source>The currently selected Report Template file cannot be used. Please check the selected template file.</source>
        <translation>Die ausgewählte Berichtsvorlagendatei kann nicht verwendet werden. Bitte prüfen Sie die Vorlagendatei.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Report Folder does not exist</source>
        <translation>Berichtsordner existiert nicht</translation>
    </message>
    <message>
        <source>The currently selected folder to save your reports does not exist. It will be automatically created when you create a report.</source>
        <translation>Der ausgewählte Ordner für Ihre Berichte existiert nicht. Er wird beim Erstellen eines Berichts automatisch angelegt.</translation>
    </message>
</context>
<context>
    <name>XAFileOpener</name>
    <message>
        <source>No Program for Folders</source>
        <translation>Kein Programm für Ordner</translation>
    </message>
    <message>
        <source>There is no program set up on this computer to show the folder &quot;%1&quot;. Set one up as the desktop&apos;s program for folders, or open %2 yourself.</source>
        <translation>Auf diesem Computer ist kein Programm eingerichtet, das den Ordner „%1“ anzeigen kann. Richten Sie eines als Programm des Desktops für Ordner ein, oder öffnen Sie %2 selbst.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No Program for This File</source>
        <translation>Kein Programm für diese Datei</translation>
    </message>
    <message>
        <source>There is no program set up on this computer to open &quot;%1&quot; (%2). Set one up as the desktop&apos;s program for this kind of file, or open the file yourself: it is in %3.</source>
        <translation>Auf diesem Computer ist kein Programm eingerichtet, das „%1“ (%2) öffnen kann. Richten Sie eines als Programm des Desktops für diese Art von Datei ein, oder öffnen Sie die Datei selbst: Sie liegt in %3.</translation>
    </message>
</context>
<context>
    <name>XAGoogleOAuth</name>
    <message>
        <source>The Google Tasks import is not available in this version of Plumdeck: it was built without a Google client id.</source>
        <translation>Der Import aus Google Tasks ist in dieser Version von Plumdeck nicht verfügbar: Sie wurde ohne Google-Client-ID gebaut.</translation>
    </message>
    <message>
        <source>Google&apos;s sign-in page has no safe address.</source>
        <translation>Die Anmeldeseite von Google hat keine sichere Adresse.</translation>
    </message>
    <message>
        <source>Plumdeck could not wait for Google&apos;s answer on this computer (%1).</source>
        <translation>Plumdeck konnte auf diesem Computer nicht auf die Antwort von Google warten (%1).</translation>
    </message>
    <message>
        <source>Nothing here.</source>
        <translation>Hier gibt es nichts.</translation>
    </message>
    <message>
        <source>This answer does not belong to the sign-in in progress.</source>
        <translation>Diese Antwort gehört nicht zur laufenden Anmeldung.</translation>
    </message>
    <message>
        <source>An answer that did not belong to this sign-in was refused. Sign in again in the page Plumdeck opened.</source>
        <translation>Eine Antwort, die nicht zu dieser Anmeldung gehörte, wurde abgewiesen. Melden Sie sich auf der Seite, die Plumdeck geöffnet hat, erneut an.</translation>
    </message>
    <message>
        <source>Plumdeck was not given access. You can close this page.</source>
        <translation>Plumdeck wurde kein Zugriff gewährt. Sie können diese Seite schließen.</translation>
    </message>
    <message>
        <source>Google did not give Plumdeck access (%1).</source>
        <translation>Google hat Plumdeck keinen Zugriff gewährt (%1).</translation>
    </message>
    <message>
        <source>Plumdeck is signed in to Google. You can close this page and go back to Plumdeck.</source>
        <translation>Plumdeck ist bei Google angemeldet. Sie können diese Seite schließen und zu Plumdeck zurückkehren.</translation>
    </message>
    <message>
        <source>The sign-in was not started here or has already been used.</source>
        <translation>Die Anmeldung wurde nicht hier begonnen oder wurde bereits verwendet.</translation>
    </message>
    <message>
        <source>Google&apos;s sign-in has no safe address.</source>
        <translation>Die Anmeldung bei Google hat keine sichere Adresse.</translation>
    </message>
    <message>
        <source>Google&apos;s sign-in could not be reached (%1).</source>
        <translation>Die Anmeldung bei Google war nicht erreichbar (%1).</translation>
    </message>
    <message>
        <source>Google&apos;s sign-in refused the request (%1).</source>
        <translation>Die Anmeldung bei Google hat die Anfrage abgelehnt (%1).</translation>
    </message>
    <message>
        <source>Google&apos;s sign-in sent an answer too large to read. Please try again later.</source>
        <translation>Die Anmeldung bei Google hat eine Antwort gesendet, die zu groß zum Lesen ist. Bitte versuchen Sie es später noch einmal.</translation>
    </message>
</context>
<context>
    <name>XAGoogleTasksImportManager</name>
    <message>
        <source>Google Tasks Import</source>
        <translation>Import aus Google Tasks</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Loading Google Login...</source>
        <translation>Google-Anmeldung wird geladen...</translation>
    </message>
    <message>
        <source>Starting Import.
Please Wait</source>
        <translation>Import wird gestartet.
Bitte warten</translation>
    </message>
    <message>
        <source>Sign in to Google in your web browser and allow Plumdeck to read your tasks.

The import starts here as soon as Google sends you back.</source>
        <translation>Melden Sie sich in Ihrem Webbrowser bei Google an und erlauben Sie Plumdeck, Ihre Aufgaben zu lesen.

Der Import beginnt hier, sobald Google Sie zurückschickt.</translation>
    </message>
    <message>
        <source>No web browser could be opened for the sign-in.</source>
        <translation>Für die Anmeldung konnte kein Webbrowser geöffnet werden.</translation>
    </message>
    <message>
        <source>Google Tasks could not be reached (%1).</source>
        <translation>Google Tasks war nicht erreichbar (%1).</translation>
    </message>
    <message>
        <source>Google Tasks refused the request (HTTP %1).</source>
        <translation>Google Tasks hat die Anfrage abgelehnt (HTTP %1).</translation>
    </message>
    <message>
        <source>Google Tasks sent an answer that could not be read.</source>
        <translation>Google Tasks hat eine unlesbare Antwort gesendet.</translation>
    </message>
    <message>
        <source>Google Tasks sent the same page twice; the import was stopped.</source>
        <translation>Google Tasks hat dieselbe Seite zweimal gesendet; der Import wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Reading &quot;%1&quot;...</source>
        <translation>„%1“ wird gelesen...</translation>
    </message>
    <message>
        <source>The tasks could not be stored. Nothing was imported.</source>
        <translation>Die Aufgaben konnten nicht gespeichert werden. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Import Completed.
Your Google Tasks have been added to the Library.</source>
        <translation>Import abgeschlossen.
Ihre Google Tasks wurden der Bibliothek hinzugefügt.</translation>
    </message>
    <message>
        <source>Google Tasks sent a page too large to read (more than %1 MB). Nothing was imported.</source>
        <translation>Google Tasks hat eine Seite gesendet, die zu groß zum Lesen ist (mehr als %1 MB). Es wurde nichts importiert.</translation>
    </message>
</context>
<context>
    <name>XAHelper</name>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>first</source>
        <translation>ersten</translation>
    </message>
    <message>
        <source>second</source>
        <translation>zweiten</translation>
    </message>
    <message>
        <source>third</source>
        <translation>dritten</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>vierten</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>fünften</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Every %1 days</source>
        <translation>Alle %1 Tage</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Jeden Tag</translation>
    </message>
    <message>
        <source>Every %1 weeks on</source>
        <translation>Alle %1 Wochen am</translation>
    </message>
    <message>
        <source>Every week on</source>
        <translation>Jede Woche am</translation>
    </message>
    <message>
        <source>Every %1 months on the %2</source>
        <translation>Alle %1 Monate am %2</translation>
    </message>
    <message>
        <source>Every month on the %1</source>
        <translation>Jeden Monat am %1</translation>
    </message>
    <message>
        <source>Every %1 years on the %2</source>
        <translation>Alle %1 Jahre am %2</translation>
    </message>
    <message>
        <source>Every year on the %1</source>
        <translation>Jedes Jahr am %1</translation>
    </message>
    <message>
        <source> of %1</source>
        <translation> im %1</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Controlled Unclassified</source>
        <translation>Kontrolliert, nicht eingestuft</translation>
    </message>
    <message>
        <source>Restricted</source>
        <translation>Eingeschränkt</translation>
    </message>
    <message>
        <source>Confidential</source>
        <translation>Vertraulich</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Geheim</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation>Streng geheim</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>Nicht eingestuft</translation>
    </message>
    <message>
        <source>MON</source>
        <translation>MO</translation>
    </message>
    <message>
        <source>TUE</source>
        <translation>DI</translation>
    </message>
    <message>
        <source>WED</source>
        <translation>MI</translation>
    </message>
    <message>
        <source>THU</source>
        <translation>DO</translation>
    </message>
    <message>
        <source>FRI</source>
        <translation>FR</translation>
    </message>
    <message>
        <source>SAT</source>
        <translation>SA</translation>
    </message>
    <message>
        <source>SUN</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>Read Only Access</source>
        <translation>Nur Lesezugriff</translation>
    </message>
    <message>
        <source>This is a Shared Project. The Project Owner has allowed you to read, but not update tasks directly. For task updates contact the Project Owner.</source>
        <translation>Dies ist ein geteiltes Projekt. Der Eigentümer des Projekts hat Ihnen Lesezugriff gegeben, aber keine direkten Änderungen an Aufgaben. Wenden Sie sich für Änderungen an den Eigentümer des Projekts.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1d</source>
        <translation>%1 T.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>L%1: %2</source>
        <translation>L%1: %2</translation>
    </message>
</context>
<context>
    <name>XAImportHelper</name>
    <message>
        <source>The mail is too large to read.</source>
        <translation>Die Mail ist zu groß zum Lesen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 MB; a dropped mail is read up to %3 MB. The task has its file name.</source>
        <translation>„%1“ hat %2 MB; eine abgelegte Mail wird bis %3 MB gelesen. Die Aufgabe trägt ihren Dateinamen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>[The mail&apos;s text was shortened here. The whole mail is in its file.]</source>
        <translation>[Der Text der Mail wurde hier gekürzt. Die vollständige Mail steht in ihrer Datei.]</translation>
    </message>
</context>
<context>
    <name>XAImportManager</name>
    <message>
        <source>Select MindMap (*.mmap)</source>
        <translation>Mindmap auswählen (*.mmap)</translation>
    </message>
    <message>
        <source>MindMap (*.mmap)</source>
        <translation>Mindmap (*.mmap)</translation>
    </message>
    <message>
        <source>Select MindMap (*.mm)</source>
        <translation>Mindmap auswählen (*.mm)</translation>
    </message>
    <message>
        <source>MindMap (*.mm)</source>
        <translation>Mindmap (*.mm)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>OmniFocus CSV Export (*.csv)</source>
        <translation>OmniFocus-CSV-Export (*.csv)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not imported: it declares entities in its document type, which no map file does.</source>
        <translation>„%1“ wurde nicht importiert: Die Datei deklariert Entitäten in ihrer Dokumenttypdefinition, was keine Mindmap-Datei tut.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not imported: it is no map file this program reads, or it is damaged.</source>
        <translation>„%1“ wurde nicht importiert: Die Datei ist keine Mindmap-Datei, die dieses Programm lesen kann, oder sie ist beschädigt.</translation>
    </message>
    <message>
        <source>The tasks could not be stored. Nothing was imported.</source>
        <translation>Die Aufgaben konnten nicht gespeichert werden. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not imported: it is no OmniFocus CSV export.</source>
        <translation>„%1“ wurde nicht importiert: Die Datei ist kein CSV-Export aus OmniFocus.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not imported: the map holds no topic.</source>
        <translation>„%1“ wurde nicht importiert: Die Mindmap enthält kein Thema.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not imported: it is larger than %2 MB, the most an import reads.</source>
        <translation>„%1“ wurde nicht importiert: Die Datei ist größer als %2 MB, mehr liest ein Import nicht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not imported: its map unpacks to more than %2 MB, the most an import reads.</source>
        <translation>„%1“ wurde nicht importiert: Die Mindmap darin entpackt sich zu mehr als %2 MB, mehr liest ein Import nicht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not imported: a quoted field in the row on line %2 is never closed.</source>
        <translation>„%1“ wurde nicht importiert: Ein Feld in Anführungszeichen in der Zeile %2 wird nie geschlossen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not imported: a field in the row on line %2 holds more than %3 characters.</source>
        <translation>„%1“ wurde nicht importiert: Ein Feld in der Zeile %2 enthält mehr als %3 Zeichen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not imported: a topic holds a text of more than %2 characters.</source>
        <translation>„%1“ wurde nicht importiert: Ein Thema enthält einen Text mit mehr als %2 Zeichen.</translation>
    </message>
</context>
<context>
    <name>XALoadRemindersFromDatabase</name>
    <message>
        <source>untitled</source>
        <translation>unbenannt</translation>
    </message>
    <message>
        <source>No project assigned.</source>
        <translation>Kein Projekt zugewiesen.</translation>
    </message>
    <message>
        <source>No description available.</source>
        <translation>Keine Beschreibung vorhanden.</translation>
    </message>
    <message>
        <source>Click to open the list of your reminders.</source>
        <translation>Klicken öffnet die Liste der Erinnerungen.</translation>
    </message>
    <message>
        <source>1 more reminder</source>
        <translation>1 weitere Erinnerung</translation>
    </message>
    <message>
        <source>%1 more reminders</source>
        <translation>%1 weitere Erinnerungen</translation>
    </message>
    <message>
        <source>Due now</source>
        <translation>Jetzt fällig</translation>
    </message>
</context>
<context>
    <name>XAMessageBox</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Informative Text</source>
        <translation>Hinweistext</translation>
    </message>
</context>
<context>
    <name>XAPrintManager</name>
    <message>
        <source>Plumdeck Print Manager</source>
        <translation>Plumdeck-Druck</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Checkliste</translation>
    </message>
    <message>
        <source>Tasksheet</source>
        <translation>Aufgabenblatt</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Hoher Kontrast</translation>
    </message>
    <message>
        <source>List Type:</source>
        <translation>Listentyp:</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>Zeichensatzgröße:</translation>
    </message>
    <message>
        <source>Note Size:</source>
        <translation>Notizgröße:</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Als PDF speichern...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Task List</source>
        <translation>Aufgabenliste</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Dokument drucken</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The list could not be printed.</source>
        <translation>Die Liste konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>The printer is not ready.</source>
        <translation>Der Drucker ist nicht bereit.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2.</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The PDF could not be saved.</source>
        <translation>Das PDF konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2. Choose another folder or name.</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2. Wählen Sie einen anderen Ordner oder Namen.</translation>
    </message>
    <message>
        <source>the file could not be written completely</source>
        <translation>die Datei konnte nicht vollständig geschrieben werden</translation>
    </message>
    <message>
        <source>The list was printed without some of its details.</source>
        <translation>Die Liste wurde ohne einige ihrer Angaben gedruckt.</translation>
    </message>
    <message>
        <source>The contexts, attachment counts or project names of its tasks could not be read from the database. Check that the database file can be read, then print the list again.</source>
        <translation>Die Kontexte, die Zahl der Anhänge oder die Projektnamen ihrer Aufgaben konnten nicht aus der Datenbank gelesen werden. Prüfen Sie, ob die Datenbankdatei gelesen werden kann, und drucken Sie die Liste dann erneut.</translation>
    </message>
</context>
<context>
    <name>XAPrivateCloudSyncController</name>
    <message>
        <source>the reply was too large</source>
        <translation>die Antwort war zu groß</translation>
    </message>
    <message>
        <source>server answered %1</source>
        <translation>Server antwortete %1</translation>
    </message>
    <message>
        <source>the reply was not from the cloud service</source>
        <translation>die Antwort kam nicht vom Cloud-Dienst</translation>
    </message>
    <message>
        <source>server not found</source>
        <translation>Server nicht gefunden</translation>
    </message>
    <message>
        <source>no connection to the server</source>
        <translation>keine Verbindung zum Server</translation>
    </message>
    <message>
        <source>no answer from the server</source>
        <translation>keine Antwort vom Server</translation>
    </message>
    <message>
        <source>the server&apos;s certificate was not accepted</source>
        <translation>das Zertifikat des Servers wurde nicht akzeptiert</translation>
    </message>
    <message>
        <source>no network connection</source>
        <translation>keine Netzwerkverbindung</translation>
    </message>
    <message>
        <source>network error %1</source>
        <translation>Netzwerkfehler %1</translation>
    </message>
    <message>
        <source>Sync failed: %1 - retrying</source>
        <translation>Synchronisierung fehlgeschlagen: %1 - neuer Versuch folgt</translation>
    </message>
    <message>
        <source>1 change waiting</source>
        <translation>1 Änderung ausstehend</translation>
    </message>
    <message>
        <source>%1 changes waiting</source>
        <translation>%1 Änderungen ausstehend</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>ohne Angabe von Gründen</translation>
    </message>
    <message>
        <source>1 change refused: %1</source>
        <translation>1 Änderung abgelehnt: %1</translation>
    </message>
    <message>
        <source>%1 changes refused: %2</source>
        <translation>%1 Änderungen abgelehnt: %2</translation>
    </message>
    <message>
        <source>1 change from the cloud not applied: %1</source>
        <translation>1 Änderung aus der Cloud nicht übernommen: %1</translation>
    </message>
    <message>
        <source>%1 changes from the cloud not applied: %2</source>
        <translation>%1 Änderungen aus der Cloud nicht übernommen: %2</translation>
    </message>
    <message>
        <source>refused by the cloud service</source>
        <translation>vom Cloud-Dienst abgelehnt</translation>
    </message>
    <message>
        <source>could not be saved</source>
        <translation>konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>the local data could not be queued for upload</source>
        <translation>die lokalen Daten konnten nicht zum Hochladen vorgemerkt werden</translation>
    </message>
    <message>
        <source>1 changed task of a project no longer shared with you was moved to the Inbox</source>
        <translation>1 geänderte Aufgabe eines nicht mehr mit Ihnen geteilten Projekts wurde in den Eingang verschoben</translation>
    </message>
    <message>
        <source>%1 changed tasks of a project no longer shared with you were moved to the Inbox</source>
        <translation>%1 geänderte Aufgaben eines nicht mehr mit Ihnen geteilten Projekts wurden in den Eingang verschoben</translation>
    </message>
    <message>
        <source>the changes waiting to be sent could not be read</source>
        <translation>die ausstehenden Änderungen konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>the answer was about another record</source>
        <translation>die Antwort betraf einen anderen Datensatz</translation>
    </message>
    <message>
        <source>1 changed task of a project deleted elsewhere was moved to the Inbox</source>
        <translation>1 geänderte Aufgabe eines anderswo gelöschten Projekts wurde in den Eingang verschoben</translation>
    </message>
    <message>
        <source>%1 changed tasks of a project deleted elsewhere were moved to the Inbox</source>
        <translation>%1 geänderte Aufgaben eines anderswo gelöschten Projekts wurden in den Eingang verschoben</translation>
    </message>
    <message>
        <source>A change from the cloud not applied yet: %1 - retrying</source>
        <translation>Eine Änderung aus der Cloud noch nicht übernommen: %1 - neuer Versuch folgt</translation>
    </message>
    <message>
        <source>1 project changed here, inside a project deleted elsewhere, was moved to the top of the library</source>
        <translation>1 hier geändertes Projekt in einem anderswo gelöschten Projekt wurde an die oberste Ebene der Bibliothek verschoben</translation>
    </message>
    <message>
        <source>%1 projects changed here, inside a project deleted elsewhere, were moved to the top of the library</source>
        <translation>%1 hier geänderte Projekte in einem anderswo gelöschten Projekt wurden an die oberste Ebene der Bibliothek verschoben</translation>
    </message>
    <message>
        <source>1 context changed here, inside a context deleted elsewhere, was moved to the top of the library</source>
        <translation>1 hier geänderter Kontext in einem anderswo gelöschten Kontext wurde an die oberste Ebene der Bibliothek verschoben</translation>
    </message>
    <message>
        <source>%1 contexts changed here, inside a context deleted elsewhere, were moved to the top of the library</source>
        <translation>%1 hier geänderte Kontexte in einem anderswo gelöschten Kontext wurden an die oberste Ebene der Bibliothek verschoben</translation>
    </message>
    <message>
        <source>the changes made on this computer could not be read</source>
        <translation>die auf diesem Computer gemachten Änderungen konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>the sync queue could not be written</source>
        <translation>die Sync-Warteschlange konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>1 text from the cloud was longer than the database takes and was shortened here; the cloud keeps it whole</source>
        <translation>1 Text aus der Cloud war länger, als die Datenbank annimmt, und wurde hier gekürzt; die Cloud behält ihn vollständig</translation>
    </message>
    <message>
        <source>%1 texts from the cloud were longer than the database takes and were shortened here; the cloud keeps them whole</source>
        <translation>%1 Texte aus der Cloud waren länger, als die Datenbank annimmt, und wurden hier gekürzt; die Cloud behält sie vollständig</translation>
    </message>
    <message>
        <source>1 change from the cloud not taken: the record, or what it holds, was also changed here, and the change made here is what the cloud gets</source>
        <translation>1 Änderung aus der Cloud nicht übernommen: Der Datensatz oder sein Inhalt wurde auch hier geändert, und die Cloud erhält die hier gemachte Änderung</translation>
    </message>
    <message>
        <source>%1 changes from the cloud not taken: the records, or what they hold, were also changed here, and the changes made here are what the cloud gets</source>
        <translation>%1 Änderungen aus der Cloud nicht übernommen: Die Datensätze oder ihr Inhalt wurden auch hier geändert, und die Cloud erhält die hier gemachten Änderungen</translation>
    </message>
</context>
<context>
    <name>XASendMessage</name>
    <message>
        <source>No Mail Program</source>
        <translation>Kein Mailprogramm</translation>
    </message>
    <message>
        <source>There is no mail program set up on this computer to send the message with. Set one up as the desktop&apos;s program for e-mail and try again.</source>
        <translation>Auf diesem Computer ist kein Mailprogramm zum Senden der Nachricht eingerichtet. Richten Sie eines als E-Mail-Programm der Arbeitsumgebung ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>XAStartup</name>
    <message>
        <source>Loading Resources...</source>
        <translation>Ressourcen werden geladen...</translation>
    </message>
    <message>
        <source>Loading Preferences...</source>
        <translation>Einstellungen werden geladen...</translation>
    </message>
    <message>
        <source>Setting up the main window...</source>
        <translation>Hauptfenster wird eingerichtet...</translation>
    </message>
    <message>
        <source>Establishing Database Connections...</source>
        <translation>Datenbankverbindungen werden hergestellt...</translation>
    </message>
</context>
<context>
    <name>XATextEditorHandler</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>XATutorialManager</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The tutorial data is damaged (line %1, column %2).</source>
        <translation>Die Tutorial-Daten sind beschädigt (Zeile %1, Spalte %2).</translation>
    </message>
    <message>
        <source>The tutorial data is not a property list.</source>
        <translation>Die Tutorial-Daten sind keine Eigenschaftsliste.</translation>
    </message>
    <message>
        <source>The tutorial data has an unknown version.</source>
        <translation>Die Tutorial-Daten haben eine unbekannte Version.</translation>
    </message>
    <message>
        <source>The tutorial data is empty.</source>
        <translation>Die Tutorial-Daten sind leer.</translation>
    </message>
    <message>
        <source>The tutorial entries could not be stored in the database.</source>
        <translation>Die Tutorial-Einträge konnten nicht in der Datenbank gespeichert werden.</translation>
    </message>
    <message>
        <source>Tutorial entries already exist</source>
        <translation>Tutorial-Einträge sind bereits vorhanden</translation>
    </message>
    <message>
        <source>The tutorial entries cannot be created in a database more than once. There are already entries in this database from the tutorial. To start it again you have to create a new database (Preferences &gt; Storage).</source>
        <translation>Die Tutorial-Einträge können in einer Datenbank nur einmal angelegt werden. Diese Datenbank enthält bereits Einträge aus dem Tutorial. Um es erneut zu beginnen, legen Sie eine neue Datenbank an (Einstellungen &gt; Speicher).</translation>
    </message>
    <message>
        <source>Tutorial entries created</source>
        <translation>Tutorial-Einträge angelegt</translation>
    </message>
    <message>
        <source>The tutorial entries have been created in the Plumdeck database. To start the tutorial click on &apos;Tutorial&apos; below or select it from the Help menu at any time.</source>
        <translation>Die Tutorial-Einträge wurden in der Plumdeck-Datenbank angelegt. Klicken Sie unten auf „Tutorial“, um zu beginnen, oder wählen Sie es jederzeit im Hilfe-Menü.</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>https://www.brindlewax.com/support</source>
        <translation>https://www.brindlewax.com/support</translation>
    </message>
    <message>
        <source>Some tutorial entries were not created</source>
        <translation>Einige Tutorial-Einträge wurden nicht angelegt</translation>
    </message>
    <message>
        <source>%1 of %2 tutorial entries have been created in the Plumdeck database; the others could not be stored. To start the tutorial click on &apos;Tutorial&apos; below or select it from the Help menu at any time.</source>
        <translation>%1 von %2 Tutorial-Einträgen wurden in der Plumdeck-Datenbank angelegt; die übrigen konnten nicht gespeichert werden. Klicken Sie unten auf „Tutorial“, um zu beginnen, oder wählen Sie es jederzeit im Hilfe-Menü.</translation>
    </message>
</context>
<context>
    <name>XAUpdateManager</name>
    <message>
        <source>Plumdeck Update Check</source>
        <translation>Plumdeck-Updateprüfung</translation>
    </message>
    <message>
        <source>Newer release available</source>
        <translation>Neuere Version verfügbar</translation>
    </message>
    <message>
        <source>You are using release %1. The current release available is %2.&lt;br&gt;&lt;br&gt;Click &apos;Download&apos; to download the current release using your web browser. For more information on changes introduced with the new release, click &apos;Info&apos;.</source>
        <translation>Sie verwenden Version %1. Die aktuelle Version ist %2.&lt;br&gt;&lt;br&gt;Klicken Sie auf „Herunterladen“, um die aktuelle Version mit Ihrem Webbrowser herunterzuladen. Mehr über die Änderungen der neuen Version erfahren Sie unter „Info“.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Latest release installed</source>
        <translation>Neueste Version installiert</translation>
    </message>
    <message>
        <source>You are already using the latest release of Plumdeck. There is no update available.</source>
        <translation>Sie verwenden bereits die neueste Version von Plumdeck. Es ist kein Update verfügbar.</translation>
    </message>
    <message>
        <source>No update server is set up, so no newer release can be looked for.</source>
        <translation>Es ist kein Update-Server eingerichtet, daher kann nicht nach einer neueren Version gesucht werden.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Updateprüfung fehlgeschlagen</translation>
    </message>
    <message>
        <source>The update server could not answer (HTTP %1). Please try again later.</source>
        <translation>Der Update-Server konnte nicht antworten (HTTP %1). Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1). Please try again later.</source>
        <translation>Der Update-Server war nicht erreichbar (%1). Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The update server sent no version information. Please try again later.</source>
        <translation>Der Update-Server hat keine Versionsangabe gesendet. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The update server did not answer in time. Please try again later.</source>
        <translation>Der Update-Server hat nicht rechtzeitig geantwortet. Bitte versuchen Sie es später erneut.</translation>
    </message>
</context>
<context>
    <name>XAWebBrowser</name>
    <message>
        <source>No Web Browser</source>
        <translation>Kein Webbrowser</translation>
    </message>
    <message>
        <source>There is no web browser set up on this computer to open %1. Set one up as the desktop&apos;s program for web pages, or open the address in a browser yourself.</source>
        <translation>Auf diesem Computer ist kein Webbrowser eingerichtet, der %1 öffnen kann. Richten Sie einen als Programm des Desktops für Webseiten ein, oder öffnen Sie die Adresse selbst in einem Browser.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
