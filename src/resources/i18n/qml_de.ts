<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AIAboutDialog</name>
    <message>
        <source>About this App</source>
        <translation>Über diese App</translation>
    </message>
</context>
<context>
    <name>AIActionDetailsAIDInput</name>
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
</context>
<context>
    <name>AIActionDetailsLineInput</name>
    <message>
        <source>Click to select date</source>
        <translation>Klicken zur Datumsauswahl</translation>
    </message>
    <message>
        <source>Click to select context</source>
        <translation>Klicken zur Contextauswahl</translation>
    </message>
    <message>
        <source>Click to select security level</source>
        <translation>Klicken zur Auswahl der Sicherheitseinstellung</translation>
    </message>
    <message>
        <source>Click to select repetition</source>
        <translation>Klicken zur Auswahl der Wiederholung</translation>
    </message>
</context>
<context>
    <name>AIActionDetailsReviewPanel</name>
    <message>
        <source>Next Review:</source>
        <translation>Wiedervorlage:</translation>
    </message>
    <message>
        <source>Context:</source>
        <translation>Kontext:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Starttermin:</translation>
    </message>
    <message>
        <source>Repeat:</source>
        <translation>Wiederholen:</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>Endtermin:</translation>
    </message>
    <message>
        <source>Duration (h):</source>
        <translation>Dauer (h):</translation>
    </message>
    <message>
        <source>Security:</source>
        <translation>Sicherheit:</translation>
    </message>
</context>
<context>
    <name>AIActionDetailsTitleInput</name>
    <message>
        <source>&lt;b&gt;Complete&lt;/b&gt;&lt;br/&gt;Mark this task as completed.</source>
        <translation>&lt;b&gt;Erledigen&lt;/b&gt;&lt;br/&gt;Diese Aufgabe als erledigt markieren.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Flag&lt;/b&gt;&lt;br/&gt;Mark this task as important.</source>
        <translation>&lt;b&gt;Markieren&lt;/b&gt;&lt;br/&gt;Diese Aufgabe als wichtig markieren.</translation>
    </message>
</context>
<context>
    <name>AIAttachmentsBrowserDelegate</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
</context>
<context>
    <name>AIAttachmentsPreview</name>
    <message>
        <source>Save All</source>
        <translation>Alle speichern</translation>
    </message>
    <message numerus="yes">
        <source>%n attachments</source>
        <translation>
            <numerusform>%n Anhang</numerusform>
            <numerusform>%n Anhänge</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AICalendarPicker</name>
    <message>
        <source>Next Review</source>
        <translation>Wiedervorlage</translation>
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
        <source>Min</source>
        <translation>Min</translation>
    </message>
</context>
<context>
    <name>AICalendarPickerJS</name>
    <message>
        <source>Next review not set</source>
        <translation>Keine Wiedervorlage</translation>
    </message>
    <message>
        <source>Start date not set</source>
        <translation>Kein Starttermin</translation>
    </message>
    <message>
        <source>Due date not set</source>
        <translation>Kein Fälligkeitstermin</translation>
    </message>
    <message>
        <source>Next review: </source>
        <translation>Wiedervorlage: </translation>
    </message>
    <message>
        <source>Starts: </source>
        <translation>Beginnt: </translation>
    </message>
    <message>
        <source>Due: </source>
        <translation>Fällig: </translation>
    </message>
</context>
<context>
    <name>AICloudActivity</name>
    <message>
        <source>INVITATIONS</source>
        <translation>EINLADUNGEN</translation>
    </message>
    <message>
        <source>NO INVITATIONS</source>
        <translation>KEINE EINLADUNGEN</translation>
    </message>
    <message>
        <source>BRINDLEWAX NIMBO5</source>
        <translation>BRINDLEWAX NIMBO5</translation>
    </message>
    <message>
        <source>&lt;b&gt;NOT LOGGED IN&lt;/b&gt;&lt;br/&gt;Please log in first.</source>
        <translation>&lt;b&gt;NICHT ANGEMELDET&lt;/b&gt;&lt;br/&gt;Bitte melden Sie sich zuerst an.</translation>
    </message>
    <message numerus="yes">
        <source>%n INVITATIONS</source>
        <translation>
            <numerusform>%n EINLADUNG</numerusform>
            <numerusform>%n EINLADUNGEN</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AICloudActivityMemberBrowserDelegate</name>
    <message>
        <source>TM</source>
        <translation>TM</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>PM</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Akzeptieren</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Confirm Remove</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>AICollectionDetailsInspector</name>
    <message>
        <source>Flagged </source>
        <translation>Markiert </translation>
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
        <source>Project</source>
        <translation>Projekt</translation>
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
        <source>Green</source>
        <translation>Grün</translation>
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
        <source>Normal Priority</source>
        <translation>Normale Priorität</translation>
    </message>
    <message>
        <source>Medium Priority</source>
        <translation>Mittlere Priorität</translation>
    </message>
    <message>
        <source>High Priority</source>
        <translation>Hohe Priorität</translation>
    </message>
    <message>
        <source>Low Priority</source>
        <translation>Niedrige Priorität</translation>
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
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Type and Status:</source>
        <translation>Typ und Status:</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Starttermin:</translation>
    </message>
    <message>
        <source>Due Date:</source>
        <translation>Fälligkeitstermin:</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Vorgaben</translation>
    </message>
    <message>
        <source>Item Settings:</source>
        <translation>Eintragseinstellungen:</translation>
    </message>
    <message>
        <source>Context:</source>
        <translation>Kontext:</translation>
    </message>
    <message>
        <source>Responsible:</source>
        <translation>Verantwortlich:</translation>
    </message>
    <message>
        <source>Accountable:</source>
        <translation>Rechenschaftspflichtig:</translation>
    </message>
    <message>
        <source>Consulted:</source>
        <translation>Konsultiert:</translation>
    </message>
    <message>
        <source>Informed:</source>
        <translation>Informiert:</translation>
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
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Organization:</source>
        <translation>Organisation:</translation>
    </message>
    <message>
        <source>Division:</source>
        <translation>Abteilung:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Street:</source>
        <translation>Straße:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Stadt:</translation>
    </message>
    <message>
        <source>ZIP:</source>
        <translation>PLZ:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Open Map</source>
        <translation>Karte öffnen</translation>
    </message>
    <message>
        <source>Select &lt;b&gt;&apos;Open Map&apos;&lt;/b&gt; to open the Map in your Web Browser.</source>
        <translation>Wählen Sie &lt;b&gt;„Karte öffnen“&lt;/b&gt;, um die Karte in Ihrem Webbrowser zu öffnen.</translation>
    </message>
    <message>
        <source>Shared Project</source>
        <translation>Geteiltes Projekt</translation>
    </message>
    <message>
        <source>Manage shared Projects</source>
        <translation>Geteilte Projekte verwalten</translation>
    </message>
    <message>
        <source>Internal Object</source>
        <translation>Internes Objekt</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
</context>
<context>
    <name>AICommentInspector</name>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>UNPIN</source>
        <translation>LÖSEN</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>ANHEFTEN</translation>
    </message>
</context>
<context>
    <name>AIGoogleImport</name>
    <message>
        <source>Google no longer accepts this sign-in. Sign in again.</source>
        <translation>Google akzeptiert diese Anmeldung nicht mehr. Bitte melden Sie sich erneut an.</translation>
    </message>
    <message>
        <source>GOOGLE TASKS IMPORT</source>
        <translation>IMPORT AUS GOOGLE TASKS</translation>
    </message>
    <message>
        <source>Signed in to Google.</source>
        <translation>Bei Google angemeldet.</translation>
    </message>
    <message>
        <source>Continue in your web browser: sign in to Google there and allow Plumdeck to read your tasks.</source>
        <translation>Fahren Sie in Ihrem Webbrowser fort: Melden Sie sich dort bei Google an und erlauben Sie Plumdeck, Ihre Aufgaben zu lesen.</translation>
    </message>
    <message>
        <source>Sign in to Google to import your task lists. The sign-in opens in your web browser; Plumdeck never sees your Google password.</source>
        <translation>Melden Sie sich bei Google an, um Ihre Aufgabenlisten zu importieren. Die Anmeldung öffnet sich in Ihrem Webbrowser; Plumdeck sieht Ihr Google-Kennwort nie.</translation>
    </message>
    <message>
        <source>Open the Sign-In Page Again</source>
        <translation>Anmeldeseite erneut öffnen</translation>
    </message>
    <message>
        <source>Sign In with Google</source>
        <translation>Mit Google anmelden</translation>
    </message>
</context>
<context>
    <name>AIInspectorContextPicker</name>
    <message>
        <source>&lt;b&gt;RACI: Responsible&lt;/b&gt;&lt;br/&gt;Set the responsible for this task.</source>
        <translation>&lt;b&gt;RACI: Verantwortlich&lt;/b&gt;&lt;br/&gt;Legen Sie fest, wer für diese Aufgabe verantwortlich ist.</translation>
    </message>
    <message>
        <source>&lt;b&gt;RACI: Accountable&lt;/b&gt;&lt;br/&gt;Set the accountable for this task.</source>
        <translation>&lt;b&gt;RACI: Rechenschaftspflichtig&lt;/b&gt;&lt;br/&gt;Legen Sie fest, wer für diese Aufgabe rechenschaftspflichtig ist.</translation>
    </message>
    <message>
        <source>&lt;b&gt;RACI: Consulted&lt;/b&gt;&lt;br/&gt;Set the consulted for this task.</source>
        <translation>&lt;b&gt;RACI: Konsultiert&lt;/b&gt;&lt;br/&gt;Legen Sie fest, wer zu dieser Aufgabe konsultiert wird.</translation>
    </message>
    <message>
        <source>&lt;b&gt;RACI: Informed&lt;/b&gt;&lt;br/&gt;Set the informed for this task.</source>
        <translation>&lt;b&gt;RACI: Informiert&lt;/b&gt;&lt;br/&gt;Legen Sie fest, wer über diese Aufgabe informiert wird.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Context&lt;/b&gt;&lt;br/&gt;Assign one or more contexts (people, locations, events).</source>
        <translation>&lt;b&gt;Kontext&lt;/b&gt;&lt;br/&gt;Einen oder mehrere Kontexte zuweisen (Personen, Orte, Ereignisse).</translation>
    </message>
</context>
<context>
    <name>AIProgressPicker</name>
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
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Clear Progress</source>
        <translation>Fortschritt löschen</translation>
    </message>
    <message>
        <source>Set Progress</source>
        <translation>Fortschritt festlegen</translation>
    </message>
</context>
<context>
    <name>AIQuickAddInspector</name>
    <message>
        <source>Add to: </source>
        <translation>Hinzufügen zu: </translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Aufgabe hinzufügen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Kontext</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Eingang</translation>
    </message>
</context>
<context>
    <name>AIQuickAddTitleInput</name>
    <message>
        <source>Tap to add task</source>
        <translation>Tippen, um eine Aufgabe hinzuzufügen</translation>
    </message>
    <message>
        <source>Click to add task</source>
        <translation>Klicken, um eine Aufgabe hinzuzufügen</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
</context>
<context>
    <name>AIStartHere</name>
    <message>
        <source>BRINDLEWAX</source>
        <translation>BRINDLEWAX</translation>
    </message>
    <message>
        <source>Start here...</source>
        <translation>Hier beginnen...</translation>
    </message>
    <message>
        <source>Add tasks to your currently selected project or the inbox.</source>
        <translation>Fügen Sie Aufgaben zum ausgewählten Projekt oder zum Eingang hinzu.</translation>
    </message>
</context>
<context>
    <name>ActionBar</name>
    <message>
        <source>Duplicate Task</source>
        <translation>Aufgabe duplizieren</translation>
    </message>
    <message>
        <source>Add Subtask</source>
        <translation>Unteraufgabe hinzufügen</translation>
    </message>
    <message>
        <source>Authorize</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Share with Workgroup</source>
        <translation>Mit Arbeitsgruppe teilen</translation>
    </message>
    <message>
        <source>Brindlewax NIMBO5</source>
        <translation>Brindlewax NIMBO5</translation>
    </message>
</context>
<context>
    <name>CalendarGridView</name>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Calendar integration disabled. Tap to change settings.</source>
        <translation>Kalenderanbindung deaktiviert. Tippen, um die Einstellungen zu ändern.</translation>
    </message>
    <message>
        <source>Calendar integration disabled. Click to change settings.</source>
        <translation>Kalenderanbindung deaktiviert. Klicken, um die Einstellungen zu ändern.</translation>
    </message>
</context>
<context>
    <name>DashboardFrame</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
</context>
<context>
    <name>DashboardGraphCompletion</name>
    <message>
        <source>Last Week</source>
        <translation>Letzte Woche</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>Open Tasks: </source>
        <translation>Offene Aufgaben: </translation>
    </message>
    <message>
        <source>Completed Tasks: </source>
        <translation>Erledigte Aufgaben: </translation>
    </message>
    <message>
        <source>Deleted Tasks: </source>
        <translation>Gelöschte Aufgaben: </translation>
    </message>
</context>
<context>
    <name>FileBrowser</name>
    <message>
        <source>Save To</source>
        <translation>Speichern in</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>HTMLEditorItem</name>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Create Link</source>
        <translation>Link erstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>InfoPanelAbout</name>
    <message>
        <source>Dimensions</source>
        <translation>Abmessungen</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Language </source>
        <translation>Sprache </translation>
    </message>
    <message>
        <source>About this Device</source>
        <translation>Über dieses Gerät</translation>
    </message>
    <message>
        <source>Device Properties</source>
        <translation>Geräteeigenschaften</translation>
    </message>
    <message>
        <source>Density %1 for scale factor %2</source>
        <translation>Dichte %1 für Skalierungsfaktor %2</translation>
    </message>
</context>
<context>
    <name>ItemViewBasicDragLabel</name>
    <message>
        <source>Drag to rearrange</source>
        <translation>Zum Umordnen ziehen</translation>
    </message>
</context>
<context>
    <name>ItemViewTree</name>
    <message>
        <source>&gt;&gt;&gt;</source>
        <translation>&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>D</source>
        <translation>E</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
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
    <name>ItemViewTreeOverlay</name>
    <message>
        <source>Drag to rearrange</source>
        <translation>Zum Umordnen ziehen</translation>
    </message>
</context>
<context>
    <name>ItemViewTreeSwipeButtons</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>FERTIG</translation>
    </message>
    <message>
        <source>Undelete</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>MapExtButtonFilterBar</name>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
</context>
<context>
    <name>MapExtCalendarPickerJS</name>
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
        <source>Su</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>We</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Sa</translation>
    </message>
</context>
<context>
    <name>MapExtContainer</name>
    <message>
        <source>Project is read-only.</source>
        <translation>Das Projekt ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>No item selected.</source>
        <translation>Kein Eintrag ausgewählt.</translation>
    </message>
    <message>
        <source>Tap to hide.</source>
        <translation>Zum Ausblenden tippen.</translation>
    </message>
    <message>
        <source>Click to hide.</source>
        <translation>Zum Ausblenden klicken.</translation>
    </message>
    <message>
        <source>Multiple items selected.</source>
        <translation>Mehrere Einträge ausgewählt.</translation>
    </message>
    <message>
        <source>Task Details Inspector</source>
        <translation>Aufgabendetails</translation>
    </message>
    <message>
        <source>Task Details</source>
        <translation>Aufgabendetails</translation>
    </message>
    <message>
        <source>Project Settings</source>
        <translation>Projekteinstellungen</translation>
    </message>
    <message>
        <source>Context Settings</source>
        <translation>Kontexteinstellungen</translation>
    </message>
    <message>
        <source>Dashboard Settings</source>
        <translation>Dashboard-Einstellungen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Task Style</source>
        <translation>Aufgabenstil</translation>
    </message>
    <message>
        <source>Auto Sort</source>
        <translation>Automatisch sortieren</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Automate</source>
        <translation>Automatisieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Manage Cloud</source>
        <translation>Cloud verwalten</translation>
    </message>
    <message>
        <source>Sort Projects</source>
        <translation>Projekte sortieren</translation>
    </message>
    <message>
        <source>Sort Contexts</source>
        <translation>Kontexte sortieren</translation>
    </message>
    <message>
        <source>Focus Actions</source>
        <translation>Fokus-Aktionen</translation>
    </message>
    <message>
        <source>Project Actions</source>
        <translation>Projektaktionen</translation>
    </message>
    <message>
        <source>Context Actions</source>
        <translation>Kontextaktionen</translation>
    </message>
    <message>
        <source>Set Responsible</source>
        <translation>Verantwortlich festlegen</translation>
    </message>
    <message>
        <source>Set Accountable</source>
        <translation>Rechenschaftspflichtig festlegen</translation>
    </message>
    <message>
        <source>Set Consulted</source>
        <translation>Konsultiert festlegen</translation>
    </message>
    <message>
        <source>Set Informed</source>
        <translation>Informiert festlegen</translation>
    </message>
    <message>
        <source>Set Context</source>
        <translation>Kontext festlegen</translation>
    </message>
    <message>
        <source>Set Duration</source>
        <translation>Dauer festlegen</translation>
    </message>
    <message>
        <source>Set Project</source>
        <translation>Projekt festlegen</translation>
    </message>
    <message>
        <source>Set Protection Level</source>
        <translation>Schutzstufe festlegen</translation>
    </message>
    <message>
        <source>Repeat Reminder</source>
        <translation>Erinnerung wiederholen</translation>
    </message>
    <message>
        <source>Set Start Date</source>
        <translation>Starttermin festlegen</translation>
    </message>
    <message>
        <source>Set Due Date</source>
        <translation>Fälligkeitstermin festlegen</translation>
    </message>
    <message>
        <source>Set Reminder</source>
        <translation>Erinnerung festlegen</translation>
    </message>
</context>
<context>
    <name>MapExtContextSettingsInspector</name>
    <message>
        <source>Generic</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Abteilung</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>ZIP</source>
        <translation>PLZ</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Stadt</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breitengrad</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Längengrad</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Created: </source>
        <translation>Erstellt: </translation>
    </message>
</context>
<context>
    <name>MapExtDashboardSettingsInspector</name>
    <message>
        <source>Weekly Statistics</source>
        <translation>Wochenstatistik</translation>
    </message>
    <message>
        <source>Daily Statistics</source>
        <translation>Tagesstatistik</translation>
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
        <source>This Week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Markiert</translation>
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
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Show default panels</source>
        <translation>Standardbereiche anzeigen</translation>
    </message>
</context>
<context>
    <name>MapExtFirstRunOverlay</name>
    <message>
        <source>Double Tap to edit</source>
        <translation>Zum Bearbeiten doppelt tippen</translation>
    </message>
    <message>
        <source>Double Click to edit</source>
        <translation>Zum Bearbeiten doppelklicken</translation>
    </message>
    <message>
        <source>Double Tap a task to display and edit task details</source>
        <translation>Tippen Sie doppelt auf eine Aufgabe, um ihre Details anzuzeigen und zu bearbeiten</translation>
    </message>
    <message>
        <source>Double Click a task to display and edit task details</source>
        <translation>Doppelklicken Sie auf eine Aufgabe, um ihre Details anzuzeigen und zu bearbeiten</translation>
    </message>
    <message>
        <source>Drag to Reorder and create Subtasks</source>
        <translation>Umordnen und Unteraufgaben</translation>
    </message>
    <message>
        <source>Tap and hold to start drag mode. Drop on another task to make it a subtask</source>
        <translation>Tippen und halten, um das Ziehen zu beginnen. Auf einer anderen Aufgabe ablegen, um eine Unteraufgabe daraus zu machen</translation>
    </message>
    <message>
        <source>Drop any task on another task to make it a subtask</source>
        <translation>Legen Sie eine Aufgabe auf einer anderen ab, um daraus eine Unteraufgabe zu machen</translation>
    </message>
    <message>
        <source>Add notes and attach files</source>
        <translation>Notizen und Dateien anhängen</translation>
    </message>
    <message>
        <source>Add formatted notes to your tasks or attach files</source>
        <translation>Fügen Sie Ihren Aufgaben formatierte Notizen oder Dateien hinzu</translation>
    </message>
    <message>
        <source>Contexts</source>
        <translation>Kontexte</translation>
    </message>
    <message>
        <source>Assign GTD-style contexts to your tasks (related people, locations or events)</source>
        <translation>Weisen Sie Ihren Aufgaben Kontexte im GTD-Stil zu (Personen, Orte oder Ereignisse)</translation>
    </message>
    <message>
        <source>Right-Click for Context Menu</source>
        <translation>Rechtsklick für das Kontextmenü</translation>
    </message>
    <message>
        <source>CTRL-Click for Context Menu</source>
        <translation>STRG-Klick für das Kontextmenü</translation>
    </message>
    <message>
        <source>Quick access to task related actions and to set review dates</source>
        <translation>Schneller Zugriff auf Aufgabenaktionen und Wiedervorlagen</translation>
    </message>
    <message>
        <source>List, Mind Map or WBS</source>
        <translation>Liste, Mindmap oder PSP</translation>
    </message>
    <message>
        <source>Display any project as list, mind map or work breakdown structure</source>
        <translation>Zeigen Sie jedes Projekt als Liste, Mindmap oder Projektstrukturplan</translation>
    </message>
    <message>
        <source>Project Templates</source>
        <translation>Projektvorlagen</translation>
    </message>
    <message>
        <source>Start with an empty project, use pre-defined templates, or re-use your own projects as templates</source>
        <translation>Beginnen Sie mit einem leeren Projekt, mit fertigen Vorlagen oder mit eigenen Projekten als Vorlage</translation>
    </message>
    <message>
        <source>Show again from Help &gt; Assistant</source>
        <translation>Erneut anzeigen über Hilfe &gt; Assistent</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>MapExtInspector</name>
    <message>
        <source>Item deleted. </source>
        <translation>Eintrag gelöscht. </translation>
    </message>
    <message>
        <source>Click to restore.</source>
        <translation>Zum Wiederherstellen klicken.</translation>
    </message>
    <message>
        <source>Tap to restore.</source>
        <translation>Zum Wiederherstellen tippen.</translation>
    </message>
    <message>
        <source>Review Date</source>
        <translation>Wiedervorlage</translation>
    </message>
    <message>
        <source>Repeat: </source>
        <translation>Wiederholen: </translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Anhang</translation>
    </message>
    <message>
        <source>1 Attachment</source>
        <translation>1 Anhang</translation>
    </message>
    <message>
        <source> Attachments</source>
        <translation> Anhänge</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Kontext</translation>
    </message>
    <message>
        <source>Start: </source>
        <translation>Beginn: </translation>
    </message>
    <message>
        <source>End: </source>
        <translation>Ende: </translation>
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
        <source>Timeline</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Responsible:</source>
        <translation>Verantwortlich:</translation>
    </message>
    <message>
        <source>Accountable:</source>
        <translation>Rechenschaftspflichtig:</translation>
    </message>
    <message>
        <source>Consulted:</source>
        <translation>Konsultiert:</translation>
    </message>
    <message>
        <source>Informed:</source>
        <translation>Informiert:</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>Created: </source>
        <translation>Erstellt: </translation>
    </message>
    <message>
        <source>Progress History</source>
        <translation>Fortschrittsverlauf</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Progress note</source>
        <translation>Fortschrittsnotiz</translation>
    </message>
    <message>
        <source>Add Attachment</source>
        <translation>Anhang hinzufügen</translation>
    </message>
</context>
<context>
    <name>MapExtInspectorProjectTitleInput</name>
    <message>
        <source>&lt;b&gt;Flag&lt;/b&gt;&lt;br/&gt;Mark this as important.</source>
        <translation>&lt;b&gt;Markieren&lt;/b&gt;&lt;br/&gt;Als wichtig markieren.</translation>
    </message>
</context>
<context>
    <name>MapExtInspectorTrafficLightPicker</name>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
</context>
<context>
    <name>MapExtIntroTagFrame</name>
    <message>
        <source>CTRL-Click for Context Menu</source>
        <translation>STRG-Klick für das Kontextmenü</translation>
    </message>
    <message>
        <source>Quick access to task related actions and to set review dates</source>
        <translation>Schneller Zugriff auf Aufgabenaktionen und Wiedervorlagen</translation>
    </message>
</context>
<context>
    <name>MapExtProgressHistoryItemView</name>
    <message>
        <source>by </source>
        <translation>von </translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>MapExtProjectSettingsInspector</name>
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
        <source>&lt;b&gt;Active&lt;/b&gt;&lt;br/&gt;Select for active projects.</source>
        <translation>&lt;b&gt;Aktiv&lt;/b&gt;&lt;br/&gt;Für aktive Projekte wählen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;On Hold&lt;/b&gt;&lt;br/&gt;Select if you put your project on temporary hold, but expect to continue soon.</source>
        <translation>&lt;b&gt;Zurückgestellt&lt;/b&gt;&lt;br/&gt;Wählen Sie dies, wenn Sie Ihr Projekt vorübergehend ruhen lassen, es aber bald fortsetzen wollen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cancelled&lt;/b&gt;&lt;br/&gt;Select for projects you will not continue.</source>
        <translation>&lt;b&gt;Abgebrochen&lt;/b&gt;&lt;br/&gt;Für Projekte, die Sie nicht fortsetzen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Completed&lt;/b&gt;&lt;br/&gt;Select for completed projects.</source>
        <translation>&lt;b&gt;Erledigt&lt;/b&gt;&lt;br/&gt;Für abgeschlossene Projekte.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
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
        <source>&lt;b&gt;Project&lt;/b&gt;&lt;br/&gt;Select for planning projects with start/end time.</source>
        <translation>&lt;b&gt;Projekt&lt;/b&gt;&lt;br/&gt;Für geplante Projekte mit Start- und Endtermin.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Folder&lt;/b&gt;&lt;br/&gt;Select for collecting information and tasks without defined start/end time.</source>
        <translation>&lt;b&gt;Ordner&lt;/b&gt;&lt;br/&gt;Zum Sammeln von Informationen und Aufgaben ohne Start- und Endtermin.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Meeting&lt;/b&gt;&lt;br/&gt;Select for meeting preparations, meeting minutes and follow-ups.</source>
        <translation>&lt;b&gt;Meeting&lt;/b&gt;&lt;br/&gt;Für Vorbereitung, Protokoll und Nachbereitung von Meetings.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Review: </source>
        <translation>Wiedervorlage: </translation>
    </message>
    <message>
        <source>Start: </source>
        <translation>Beginn: </translation>
    </message>
    <message>
        <source>End: </source>
        <translation>Ende: </translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Beteiligte</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Eigentümer:</translation>
    </message>
    <message>
        <source>Board:</source>
        <translation>Gremium:</translation>
    </message>
    <message>
        <source>Manager:</source>
        <translation>Manager:</translation>
    </message>
    <message>
        <source>Team:</source>
        <translation>Team:</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Vorgaben</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Inherit</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>&lt;b&gt;None&lt;/b&gt;&lt;br/&gt;New tasks are created without any pre-defined values.</source>
        <translation>&lt;b&gt;Keine&lt;/b&gt;&lt;br/&gt;Neue Aufgaben werden ohne Vorgabewerte angelegt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inherit&lt;/b&gt;&lt;br/&gt;New tasks inherit priority, people-assignment (RACI), AID-type from the currently selected task.</source>
        <translation>&lt;b&gt;Übernehmen&lt;/b&gt;&lt;br/&gt;Neue Aufgaben übernehmen Priorität, Personenzuordnung (RACI) und AID-Typ von der ausgewählten Aufgabe.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Values&lt;/b&gt;&lt;br/&gt;Manually define presets for priority, people-assignment (RACI), AID-type for new tasks.</source>
        <translation>&lt;b&gt;Werte&lt;/b&gt;&lt;br/&gt;Legen Sie Vorgaben für Priorität, Personenzuordnung (RACI) und AID-Typ neuer Aufgaben selbst fest.</translation>
    </message>
    <message>
        <source>Priority</source>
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
        <source>AID</source>
        <translation>AID</translation>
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
        <source>Context</source>
        <translation>Kontext</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>Responsible:</source>
        <translation>Verantwortlich:</translation>
    </message>
    <message>
        <source>Accountable:</source>
        <translation>Rechenschaftspflichtig:</translation>
    </message>
    <message>
        <source>Consulted:</source>
        <translation>Konsultiert:</translation>
    </message>
    <message>
        <source>Informed:</source>
        <translation>Informiert:</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Dashboard</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hide&lt;/b&gt;&lt;br/&gt;Hide this project from the Project Dashboard.</source>
        <translation>&lt;b&gt;Ausblenden&lt;/b&gt;&lt;br/&gt;Dieses Projekt im Projekt-Dashboard ausblenden.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Show&lt;/b&gt;&lt;br/&gt;Show this project on the Project Dashboard.</source>
        <translation>&lt;b&gt;Anzeigen&lt;/b&gt;&lt;br/&gt;Dieses Projekt im Projekt-Dashboard anzeigen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Activity&lt;/b&gt;&lt;br/&gt;Set the current activity status for this project.</source>
        <translation>&lt;b&gt;Aktivität&lt;/b&gt;&lt;br/&gt;Den aktuellen Aktivitätsstatus dieses Projekts festlegen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type&lt;/b&gt;&lt;br/&gt;Choose Folder, Project or Meeting to enable/disable specific features for these types.</source>
        <translation>&lt;b&gt;Typ&lt;/b&gt;&lt;br/&gt;Wählen Sie Ordner, Projekt oder Meeting, um die Funktionen dieses Typs ein- oder auszuschalten.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;&lt;br/&gt;Click to open the Note Editor for this project.</source>
        <translation>&lt;b&gt;Notiz&lt;/b&gt;&lt;br/&gt;Klicken, um den Notiz-Editor dieses Projekts zu öffnen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Clear Comment&lt;/b&gt;&lt;br/&gt;Clears the comment field for this task.</source>
        <translation>&lt;b&gt;Kommentar leeren&lt;/b&gt;&lt;br/&gt;Leert das Kommentarfeld dieser Aufgabe.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Timeline - Start Date&lt;/b&gt;&lt;br/&gt;Set the start date for this project.</source>
        <translation>&lt;b&gt;Zeitplan - Starttermin&lt;/b&gt;&lt;br/&gt;Den Starttermin dieses Projekts festlegen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Start Date&lt;/b&gt;&lt;br/&gt;Set the start date for this project.</source>
        <translation>&lt;b&gt;Starttermin&lt;/b&gt;&lt;br/&gt;Den Starttermin dieses Projekts festlegen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;End Date&lt;/b&gt;&lt;br/&gt;Set the planned end date for this project.</source>
        <translation>&lt;b&gt;Endtermin&lt;/b&gt;&lt;br/&gt;Den geplanten Endtermin dieses Projekts festlegen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Participants - Owner, Board, Project Manager and Team Members: Owner&lt;/b&gt;&lt;br/&gt;Set the owner for this project.</source>
        <translation>&lt;b&gt;Beteiligte - Eigentümer, Gremium, Projektmanager und Team: Eigentümer&lt;/b&gt;&lt;br/&gt;Den Eigentümer dieses Projekts festlegen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Dashboard&lt;/b&gt;&lt;br/&gt;Choose to show or hide this project on the Project Dashboard.</source>
        <translation>&lt;b&gt;Dashboard&lt;/b&gt;&lt;br/&gt;Dieses Projekt im Projekt-Dashboard anzeigen oder ausblenden.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Defaults&lt;/b&gt;&lt;br/&gt;Choose which default values are assigned to new tasks.</source>
        <translation>&lt;b&gt;Vorgaben&lt;/b&gt;&lt;br/&gt;Wählen Sie, welche Vorgabewerte neue Aufgaben erhalten.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Default Value - Priority&lt;/b&gt;&lt;br/&gt;Choose the default priority that is assigned to new tasks.</source>
        <translation>&lt;b&gt;Vorgabe - Priorität&lt;/b&gt;&lt;br/&gt;Die Priorität neuer Aufgaben wählen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Default Value - AID&lt;/b&gt;&lt;br/&gt;Choose the default AID that is assigned to new tasks.</source>
        <translation>&lt;b&gt;Vorgabe - AID&lt;/b&gt;&lt;br/&gt;Den AID-Typ neuer Aufgaben wählen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Default Values - Context&lt;/b&gt;&lt;br/&gt;Assign one or more contexts (people, locations, events).</source>
        <translation>&lt;b&gt;Vorgaben - Kontext&lt;/b&gt;&lt;br/&gt;Einen oder mehrere Kontexte zuweisen (Personen, Orte, Ereignisse).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Default Values - People - RACI: Responsible&lt;/b&gt;&lt;br/&gt;Set the responsible for this project.</source>
        <translation>&lt;b&gt;Vorgaben - Personen - RACI: Verantwortlich&lt;/b&gt;&lt;br/&gt;Den Verantwortlichen für dieses Projekt festlegen.</translation>
    </message>
    <message>
        <source>Created: </source>
        <translation>Erstellt: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Color Marker&lt;/b&gt;&lt;br/&gt;Set a color marker for this task.</source>
        <translation>&lt;b&gt;Farbmarkierung&lt;/b&gt;&lt;br/&gt;Eine Farbmarkierung für diese Aufgabe festlegen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Traffic Lights&lt;/b&gt;&lt;br/&gt;Set the traffic light for your project based on your assumption if the project is in time/budget (green), will run into trouble without countermeasures (yellow) or is already in trouble (red).</source>
        <translation>&lt;b&gt;Ampel&lt;/b&gt;&lt;br/&gt;Stellen Sie die Ampel Ihres Projekts danach ein, ob es im Zeit- und Kostenrahmen liegt (grün), ohne Gegenmaßnahmen in Schwierigkeiten gerät (gelb) oder bereits in Schwierigkeiten ist (rot).</translation>
    </message>
</context>
<context>
    <name>MapExtScopeBar</name>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>Bereich:</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>Contexts</source>
        <translation>Kontexte</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
</context>
<context>
    <name>MapExtTopBar</name>
    <message>
        <source>Shared with Others</source>
        <translation>Mit anderen geteilt</translation>
    </message>
    <message>
        <source>Project Manager Access</source>
        <translation>Zugriff als Projektmanager</translation>
    </message>
    <message>
        <source>Team Member Access</source>
        <translation>Zugriff als Teammitglied</translation>
    </message>
    <message>
        <source> (Read Only)</source>
        <translation> (schreibgeschützt)</translation>
    </message>
    <message>
        <source> &gt;</source>
        <translation> &gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;My Day&lt;/b&gt;&lt;br/&gt;Show My Day View</source>
        <translation>&lt;b&gt;Mein Tag&lt;/b&gt;&lt;br/&gt;Ansicht „Mein Tag“ zeigen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Back&lt;/b&gt;&lt;br/&gt;Go back to the previously displayed project, review panel or context</source>
        <translation>&lt;b&gt;Zurück&lt;/b&gt;&lt;br/&gt;Zum zuvor angezeigten Projekt, Prüfbereich oder Kontext zurückgehen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Next&lt;/b&gt;&lt;br/&gt;Go forward to the next project, review panel or context in your history</source>
        <translation>&lt;b&gt;Weiter&lt;/b&gt;&lt;br/&gt;Zum nächsten Projekt, Prüfbereich oder Kontext im Verlauf gehen</translation>
    </message>
    <message>
        <source>&lt;b&gt;List View&lt;/b&gt;&lt;br/&gt;Show tasks as list</source>
        <translation>&lt;b&gt;Listenansicht&lt;/b&gt;&lt;br/&gt;Aufgaben als Liste zeigen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mind Map View&lt;/b&gt;&lt;br/&gt;Show tasks as Mind Map</source>
        <translation>&lt;b&gt;Mindmap-Ansicht&lt;/b&gt;&lt;br/&gt;Aufgaben als Mindmap zeigen</translation>
    </message>
    <message>
        <source>&lt;b&gt;WBS View&lt;/b&gt;&lt;br/&gt;Show tasks as Work Breakdown Structure (WBS)</source>
        <translation>&lt;b&gt;PSP-Ansicht&lt;/b&gt;&lt;br/&gt;Aufgaben als Projektstrukturplan (PSP) zeigen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Toggle Calendar&lt;/b&gt;&lt;br/&gt;Show/hide calendar preview sidebar</source>
        <translation>&lt;b&gt;Kalender ein/aus&lt;/b&gt;&lt;br/&gt;Kalendervorschau in der Seitenleiste zeigen oder ausblenden</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Schreibgeschützt</translation>
    </message>
</context>
<context>
    <name>MenuGridItemView</name>
    <message>
        <source>TM</source>
        <translation>TM</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>PM</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>MenuGridView</name>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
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
        <source>Priority</source>
        <translation>Priorität</translation>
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
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>Contexts</source>
        <translation>Kontexte</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>REVIEW</source>
        <translation>WIEDERVORLAGE</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Weniger</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Next Actions</source>
        <translation>Nächste Schritte</translation>
    </message>
    <message>
        <source>Project Dashboard</source>
        <translation>Projekt-Dashboard</translation>
    </message>
    <message>
        <source>Review by Duration</source>
        <translation>Wiedervorlage nach Dauer</translation>
    </message>
    <message>
        <source>Review Flagged</source>
        <translation>Markierte prüfen</translation>
    </message>
    <message>
        <source>Review Everything</source>
        <translation>Alles prüfen</translation>
    </message>
    <message>
        <source>Review by Priority</source>
        <translation>Wiedervorlage nach Priorität</translation>
    </message>
    <message>
        <source>Review Repeating</source>
        <translation>Wiederkehrende prüfen</translation>
    </message>
    <message>
        <source>Rate %1</source>
        <translation>%1 bewerten</translation>
    </message>
</context>
<context>
    <name>PickerAttachments</name>
    <message>
        <source>Save all</source>
        <translation>Alle speichern</translation>
    </message>
    <message>
        <source>No Attachments</source>
        <translation>Keine Anhänge</translation>
    </message>
</context>
<context>
    <name>PickerAuthorize</name>
    <message>
        <source>L1: Controlled Unclassified</source>
        <translation>L1: Kontrolliert, nicht eingestuft</translation>
    </message>
    <message>
        <source>L2: Restricted</source>
        <translation>L2: Eingeschränkt</translation>
    </message>
    <message>
        <source>L3: Confidential</source>
        <translation>L3: Vertraulich</translation>
    </message>
    <message>
        <source>L4: Secret</source>
        <translation>L4: Geheim</translation>
    </message>
    <message>
        <source>L5: Top Secret</source>
        <translation>L5: Streng geheim</translation>
    </message>
    <message>
        <source>L99: Universal</source>
        <translation>L99: Universell</translation>
    </message>
    <message>
        <source>L0: Unclassified</source>
        <translation>L0: Nicht eingestuft</translation>
    </message>
    <message>
        <source>BRINDLEWAX</source>
        <translation>BRINDLEWAX</translation>
    </message>
    <message>
        <source>SECURITY</source>
        <translation>SICHERHEIT</translation>
    </message>
    <message>
        <source>AUTHORIZED</source>
        <translation>ANGEMELDET</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>AUTHORIZE</source>
        <translation>ANMELDEN</translation>
    </message>
    <message>
        <source>DE-AUTHORIZE</source>
        <translation>ABMELDEN</translation>
    </message>
    <message>
        <source>Problem authenticating?</source>
        <translation>Probleme bei der Anmeldung?</translation>
    </message>
</context>
<context>
    <name>PickerCalendarDate</name>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Festlegen</translation>
    </message>
</context>
<context>
    <name>PickerCalendarHelperJS</name>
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
        <source>Su</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>We</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>No Reminder</source>
        <translation>Keine Erinnerung</translation>
    </message>
    <message>
        <source>Reminder on </source>
        <translation>Erinnerung am </translation>
    </message>
    <message>
        <source>Start Date not set</source>
        <translation>Kein Starttermin</translation>
    </message>
    <message>
        <source>Start on </source>
        <translation>Beginn am </translation>
    </message>
    <message>
        <source>Due Date not set</source>
        <translation>Kein Fälligkeitstermin</translation>
    </message>
    <message>
        <source>Due on </source>
        <translation>Fällig am </translation>
    </message>
    <message>
        <source>h:mm AP</source>
        <translation>HH:mm</translation>
    </message>
</context>
<context>
    <name>PickerCloudInvitationBrowserDelegate</name>
    <message>
        <source>TM</source>
        <translation>TM</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>PM</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Akzeptieren</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Confirm Remove</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PickerCloudLogin</name>
    <message>
        <source>Email not valid.</source>
        <translation>Email nicht gültig.</translation>
    </message>
    <message>
        <source>Password not valid.</source>
        <translation>Kennwort nicht gültig.</translation>
    </message>
    <message>
        <source>Confirmation not valid.</source>
        <translation>Bestätigung nicht gültig.</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match.</source>
        <translation>Kennwörter nicht identisch.</translation>
    </message>
    <message>
        <source>Terms not accepted.</source>
        <translation>Nutzungsbedingungen nicht akzeptiert.</translation>
    </message>
    <message>
        <source>BRINDLEWAX NIMBO5</source>
        <translation>BRINDLEWAX NIMBO5</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>email address</source>
        <translation>Email Adresse</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>Passwort vergessen?</translation>
    </message>
    <message>
        <source>Network Options</source>
        <translation>Netzwerkoptionen</translation>
    </message>
    <message>
        <source>LOG IN</source>
        <translation>ANMELDEN</translation>
    </message>
    <message>
        <source>confirm password</source>
        <translation>Kennwort bestätigen</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>REGISTRIEREN</translation>
    </message>
    <message>
        <source>TASK BY MAIL</source>
        <translation>AUFGABE PER MAIL</translation>
    </message>
    <message>
        <source>Any Email sent to your personal Task-by-Mail address is automatically converted to a new task in your Inbox.</source>
        <translation>Jede Email an Ihre persönliche Task-by-Mail Adresse wird automatisch als eine neue Aufgabe in Ihre Inbox gestellt. </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Kopiert zur Zwischenablage</translation>
    </message>
    <message>
        <source>Create Mail</source>
        <translation>Mail erstellen</translation>
    </message>
    <message>
        <source>GET ADDRESS</source>
        <translation>ADRESSE HOLEN</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>Einladungen</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>Task-by-Mail &gt;</source>
        <translation>Aufgabe per Mail &gt;</translation>
    </message>
    <message>
        <source>LOG OUT</source>
        <translation>ABMELDEN</translation>
    </message>
    <message>
        <source>Please confirm that you have read and accept Brindlewax&apos;s %1</source>
        <translation>Bitte bestätigen Sie, dass Sie die Brindlewax %1 akzeptieren</translation>
    </message>
</context>
<context>
    <name>PickerCloudShare</name>
    <message>
        <source>Name too short.</source>
        <translation>Name zu kurz.</translation>
    </message>
    <message>
        <source>Email not valid.</source>
        <translation>Email nicht gültig.</translation>
    </message>
    <message>
        <source>Invitation to self.</source>
        <translation>Anladung an sich selbst.</translation>
    </message>
    <message>
        <source>Already invited.</source>
        <translation>Bereits eingeladen.</translation>
    </message>
    <message>
        <source>BRINDLEWAX NIMBO5</source>
        <translation>BRINDLEWAX NIMBO5</translation>
    </message>
    <message>
        <source>PROJECT MEMBERS</source>
        <translation>PROJEKTMITGLIEDER</translation>
    </message>
    <message>
        <source>INVITE &gt;</source>
        <translation>EINLADEN &gt;</translation>
    </message>
    <message>
        <source>INVITE</source>
        <translation>EINLADEN</translation>
    </message>
    <message>
        <source>email address</source>
        <translation>Email Adresse</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Team Member</source>
        <translation>Teammitglied</translation>
    </message>
    <message>
        <source>Project Manager</source>
        <translation>Projektmanager</translation>
    </message>
    <message>
        <source>INVITE NOW!</source>
        <translation>JETZT EINLADEN!</translation>
    </message>
    <message>
        <source>&lt;b&gt;NOT SHAREABLE&lt;/b&gt;&lt;br/&gt;This list cannot be shared&lt;br/&gt;with other users.</source>
        <translation>&lt;b&gt;NICHT TEILBAR&lt;/b&gt;&lt;br/&gt;Diese Liste kann nicht mit&lt;br/&gt;anderen geteilt werden.</translation>
    </message>
    <message>
        <source>&lt;b&gt;NOT LOGGED IN&lt;/b&gt;&lt;br/&gt;You can only share lists&lt;br/&gt;with Brindlewax NIMBO5.&lt;br/&gt;Please log in first.</source>
        <translation>&lt;b&gt;NICHT ANGEMELDET&lt;/b&gt;&lt;br/&gt;Listen können nur mit BRINDLEWAX NIMBO5 geteilt werden.&lt;br/&gt;Bitte zuerst einloggen.</translation>
    </message>
    <message>
        <source>LOG IN</source>
        <translation>ANMELDEN</translation>
    </message>
</context>
<context>
    <name>PickerCloudShareMemberBrowserDelegate</name>
    <message>
        <source>TM</source>
        <translation>TM</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>PM</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PickerContextInline</name>
    <message>
        <source>The context was created but could not be assigned.</source>
        <translation>Der Kontext wurde angelegt, konnte aber nicht zugewiesen werden.</translation>
    </message>
    <message>
        <source>No context available</source>
        <translation>Kein Kontext vorhanden</translation>
    </message>
    <message>
        <source>The context could not be created.</source>
        <translation>Der Kontext konnte nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>PickerDuration</name>
    <message>
        <source>Drag up/down to select</source>
        <translation>Zum Auswählen nach oben/unten ziehen</translation>
    </message>
</context>
<context>
    <name>PickerDurationInline</name>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Festlegen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
</context>
<context>
    <name>PickerDurationTumbler</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Festlegen</translation>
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
        <source>%n mins</source>
        <translation>
            <numerusform>%n Min.</numerusform>
            <numerusform>%n Min.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PickerFilterBar</name>
    <message>
        <source>Search or create...</source>
        <translation>Suchen oder anlegen...</translation>
    </message>
</context>
<context>
    <name>PickerPopOverFrame</name>
    <message>
        <source>Set</source>
        <translation>Festlegen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>PickerProjectInline</name>
    <message>
        <source>No project available</source>
        <translation>Kein Projekt vorhanden</translation>
    </message>
    <message>
        <source>The project could not be created.</source>
        <translation>Das Projekt konnte nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>PickerRepeatInline</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jährlich</translation>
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
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2.</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3.</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4.</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5.</translation>
    </message>
    <message>
        <source>Pick a weekday</source>
        <translation>Wochentag wählen</translation>
    </message>
    <message>
        <source>Pick a month and day</source>
        <translation>Monat und Tag wählen</translation>
    </message>
    <message>
        <source>Pick a month</source>
        <translation>Monat wählen</translation>
    </message>
    <message>
        <source>Pick a day</source>
        <translation>Tag wählen</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Wochen</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Festlegen</translation>
    </message>
    <message>
        <source>Every</source>
        <comment>before a number of weeks</comment>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>PickerReviewDate</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>PickerReviewDateInline</name>
    <message>
        <source>Reminder Time</source>
        <translation>Erinnerungszeit</translation>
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
        <source>Min</source>
        <translation>Min</translation>
    </message>
</context>
<context>
    <name>PickerReviewDateInlineForRT</name>
    <message>
        <source>PM</source>
        <translation>PM</translation>
    </message>
    <message>
        <source>AM</source>
        <translation>AM</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Festlegen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
</context>
<context>
    <name>PickerReviewDateTumbler</name>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Festlegen</translation>
    </message>
</context>
<context>
    <name>PickerSecurityLevel</name>
    <message>
        <source>Drag up/down to select</source>
        <translation>Zum Auswählen nach oben/unten ziehen</translation>
    </message>
</context>
<context>
    <name>PickerSecurityLevelInline</name>
    <message>
        <source>L%1</source>
        <translation>L%1</translation>
    </message>
    <message>
        <source>L0: Unclassified</source>
        <translation>L0: Nicht eingestuft</translation>
    </message>
    <message>
        <source>L1: Controlled Unclassified</source>
        <translation>L1: Kontrolliert, nicht eingestuft</translation>
    </message>
    <message>
        <source>L2: Restricted</source>
        <translation>L2: Eingeschränkt</translation>
    </message>
    <message>
        <source>L3: Confidential</source>
        <translation>L3: Vertraulich</translation>
    </message>
    <message>
        <source>L4: Secret</source>
        <translation>L4: Geheim</translation>
    </message>
    <message>
        <source>L5: Top Secret</source>
        <translation>L5: Streng geheim</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Festlegen</translation>
    </message>
</context>
<context>
    <name>PickerUIStyle</name>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Notepad</source>
        <translation>Notizblock</translation>
    </message>
    <message>
        <source>Vintage Steelblue</source>
        <translation>Vintage Stahlblau</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Schlicht</translation>
    </message>
    <message>
        <source>Dark Wood</source>
        <translation>Dunkles Holz</translation>
    </message>
    <message>
        <source>Dark Chocolate</source>
        <translation>Zartbitter</translation>
    </message>
    <message>
        <source>Boat</source>
        <translation>Boot</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>Wald</translation>
    </message>
    <message>
        <source>London</source>
        <translation>London</translation>
    </message>
    <message>
        <source>Paisley</source>
        <translation>Paisley</translation>
    </message>
    <message>
        <source>Rock 1</source>
        <translation>Fels 1</translation>
    </message>
    <message>
        <source>Rock 2</source>
        <translation>Fels 2</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Kugel</translation>
    </message>
    <message>
        <source>Blur 1</source>
        <translation>Unschärfe 1</translation>
    </message>
    <message>
        <source>Blur 2</source>
        <translation>Unschärfe 2</translation>
    </message>
    <message>
        <source>Blur 3</source>
        <translation>Unschärfe 3</translation>
    </message>
    <message>
        <source>Blur 4</source>
        <translation>Unschärfe 4</translation>
    </message>
    <message>
        <source>Blur 5</source>
        <translation>Unschärfe 5</translation>
    </message>
    <message>
        <source>Cherry Trees</source>
        <translation>Kirschbäume</translation>
    </message>
    <message>
        <source>Desert</source>
        <translation>Wüste</translation>
    </message>
    <message>
        <source>Desk 1</source>
        <translation>Schreibtisch 1</translation>
    </message>
    <message>
        <source>Desk 2</source>
        <translation>Schreibtisch 2</translation>
    </message>
    <message>
        <source>Gold 1</source>
        <translation>Gold 1</translation>
    </message>
    <message>
        <source>Gold 2</source>
        <translation>Gold 2</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Hongkong</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavendel</translation>
    </message>
    <message>
        <source>Manhattan</source>
        <translation>Manhattan</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>Berg</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Büro</translation>
    </message>
    <message>
        <source>Paris</source>
        <translation>Paris</translation>
    </message>
    <message>
        <source>Raindrops 1</source>
        <translation>Regentropfen 1</translation>
    </message>
    <message>
        <source>Raindrops 2</source>
        <translation>Regentropfen 2</translation>
    </message>
    <message>
        <source>Sea 1</source>
        <translation>Meer 1</translation>
    </message>
    <message>
        <source>Sea 2</source>
        <translation>Meer 2</translation>
    </message>
    <message>
        <source>Seoul</source>
        <translation>Seoul</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Schnee</translation>
    </message>
</context>
<context>
    <name>RibbonBackstage</name>
    <message>
        <source>BRINDLEWAX</source>
        <translation>BRINDLEWAX</translation>
    </message>
    <message>
        <source>by Brindlewax</source>
        <translation>von Brindlewax</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>RibbonBackstageInfoMenu</name>
    <message>
        <source>https://www.brindlewax.com</source>
        <translation>https://www.brindlewax.com</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>About this App</source>
        <translation>Über diese App</translation>
    </message>
    <message>
        <source>Rate this App</source>
        <translation>Diese App bewerten</translation>
    </message>
    <message>
        <source>External Links</source>
        <translation>Externe Links</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentation</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Datenschutz</translation>
    </message>
</context>
<context>
    <name>RibbonBackstagePage</name>
    <message>
        <source>BACK</source>
        <translation>ZURÜCK</translation>
    </message>
</context>
<context>
    <name>RibbonBackstagePrintMenu</name>
    <message>
        <source>Print and Export</source>
        <translation>Drucken und Exportieren</translation>
    </message>
    <message>
        <source>To Printer</source>
        <translation>An Drucker</translation>
    </message>
</context>
<context>
    <name>RibbonBackstageSettingsMenu</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>RibbonBar</name>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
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
        <source>DEBUG</source>
        <translation>DEBUG</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Add Subtask</source>
        <translation>Unteraufgabe hinzufügen</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>Schnelleingabe</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Add Attachment</source>
        <translation>Anhang hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Task Style</source>
        <translation>Aufgabenstil</translation>
    </message>
    <message>
        <source>Auto Sort</source>
        <translation>Automatisch sortieren</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Automate</source>
        <translation>Automatisieren</translation>
    </message>
    <message>
        <source>Add Project</source>
        <translation>Projekt hinzufügen</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Add Meeting</source>
        <translation>Meeting hinzufügen</translation>
    </message>
    <message>
        <source>Add Context</source>
        <translation>Kontext hinzufügen</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Alle aufklappen</translation>
    </message>
    <message>
        <source>Expand active</source>
        <translation>Aktive aufklappen</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Alle zuklappen</translation>
    </message>
    <message>
        <source>Add from Template</source>
        <translation>Aus Vorlage hinzufügen</translation>
    </message>
    <message>
        <source>Online Templates</source>
        <translation>Online-Vorlagen</translation>
    </message>
    <message>
        <source>Share Project</source>
        <translation>Projekt teilen</translation>
    </message>
    <message>
        <source>Save as Template</source>
        <translation>Als Vorlage speichern</translation>
    </message>
    <message>
        <source>Reveal Template Folder</source>
        <translation>Vorlagenordner zeigen</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Bericht erstellen</translation>
    </message>
    <message>
        <source>Send by Email</source>
        <translation>Per E-Mail senden</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Helicopter Perspective</source>
        <translation>Überblick</translation>
    </message>
    <message>
        <source>Task Perspective</source>
        <translation>Aufgabensicht</translation>
    </message>
    <message>
        <source>Task List</source>
        <translation>Aufgabenliste</translation>
    </message>
    <message>
        <source>Mind Map</source>
        <translation>Mindmap</translation>
    </message>
    <message>
        <source>Work Breakdown Structure</source>
        <translation>Projektstrukturplan</translation>
    </message>
    <message>
        <source>Compact Style</source>
        <translation>Kompakter Stil</translation>
    </message>
    <message>
        <source>Expanded Style</source>
        <translation>Erweiterter Stil</translation>
    </message>
    <message>
        <source>Authorize</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Calendar Sidebar</source>
        <translation>Kalender-Seitenleiste</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Manual (Web)</source>
        <translation>Handbuch (Web)</translation>
    </message>
    <message>
        <source>Support (Web)</source>
        <translation>Support (Web)</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Bewerten</translation>
    </message>
    <message>
        <source>Brindlewax Cloud</source>
        <translation>Brindlewax Cloud</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Clear Rating</source>
        <translation>Bewertung löschen</translation>
    </message>
    <message>
        <source>Clear Sorting (Project)</source>
        <translation>Sortierung löschen (Projekt)</translation>
    </message>
    <message>
        <source>Clear Sorting (All)</source>
        <translation>Sortierung löschen (alle)</translation>
    </message>
</context>
<context>
    <name>RibbonBarForNotes</name>
    <message>
        <source>Font</source>
        <translation>Zeichensatz</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>SELECTION</source>
        <translation>AUSWAHL</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>INSERT</source>
        <translation>EINFÜGEN</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Körper</translation>
    </message>
    <message>
        <source>Bulleted List</source>
        <translation>Liste (Punkte)</translation>
    </message>
    <message>
        <source>Numbered List</source>
        <translation>Liste (Nummeriert)</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum &amp; Zeit</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underlined</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mittig</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>Ausrücken</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>Einrücken</translation>
    </message>
</context>
<context>
    <name>SettingsOptionAppIconBadge</name>
    <message>
        <source>App Icon Badge</source>
        <translation>Zähler am App-Symbol</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Überfällig</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Eingang</translation>
    </message>
</context>
<context>
    <name>SettingsOptionIntegrationCalSidebarShowOnStartup</name>
    <message>
        <source>Show on Startup</source>
        <translation>Beim Start anzeigen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Merken</translation>
    </message>
</context>
<context>
    <name>SettingsOptionIntegratonCalPreviewEnabled</name>
    <message>
        <source>OSX Calendar</source>
        <translation>OSX-Kalender</translation>
    </message>
    <message>
        <source>Outlook Calendar</source>
        <translation>Outlook-Kalender</translation>
    </message>
    <message>
        <source>iOS Calendar</source>
        <translation>iOS-Kalender</translation>
    </message>
    <message>
        <source>Android Calendar</source>
        <translation>Android-Kalender</translation>
    </message>
    <message>
        <source>Calendar Preview</source>
        <translation>Kalendervorschau</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>SettingsOptionIntegratonCalPreviewPeriode</name>
    <message>
        <source>Preview Period</source>
        <translation>Vorschauzeitraum</translation>
    </message>
    <message>
        <source>5 days</source>
        <translation>5 Tage</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 Woche</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 Wochen</translation>
    </message>
    <message>
        <source>3 weeks</source>
        <translation>3 Wochen</translation>
    </message>
</context>
<context>
    <name>SettingsOptionLanguageSelection</name>
    <message>
        <source>UI Language</source>
        <translation>Sprache der Oberfläche</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
</context>
<context>
    <name>SettingsOptionLanguageSelectionEnabled</name>
    <message>
        <source>Language Selection</source>
        <translation>Sprachauswahl</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
</context>
<context>
    <name>SettingsOptionLibrarySidebarAutohide</name>
    <message>
        <source>Hide on Select</source>
        <translation>Bei Auswahl ausblenden</translation>
    </message>
    <message>
        <source>Manual Hide</source>
        <translation>Manuell ausblenden</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>Automatisch ausblenden</translation>
    </message>
</context>
<context>
    <name>SettingsOptionLibrarySidebarShowOnStartup</name>
    <message>
        <source>Show on Startup</source>
        <translation>Beim Start anzeigen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Merken</translation>
    </message>
</context>
<context>
    <name>SettingsOptionLibraryUIFontSize</name>
    <message>
        <source>Library Font Size</source>
        <translation>Schriftgröße der Bibliothek</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkProxyConfigIPAddress</name>
    <message>
        <source>Proxy Address</source>
        <translation>Proxy-Adresse</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkProxyConfigIPPort</name>
    <message>
        <source>Proxy Port</source>
        <translation>Proxy-Port</translation>
    </message>
    <message>
        <source>The proxy port must be a number from 1 to 65535.</source>
        <translation>Der Proxy-Port muss eine Zahl von 1 bis 65535 sein.</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkProxyConfigLoginPassword</name>
    <message>
        <source>Proxy Password</source>
        <translation>Proxy-Kennwort</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkProxyConfigLoginSelector</name>
    <message>
        <source>Requires Login</source>
        <translation>Mit Anmeldung</translation>
    </message>
    <message>
        <source>No Login</source>
        <translation>Ohne Anmeldung</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkProxyConfigLoginUser</name>
    <message>
        <source>Proxy User</source>
        <translation>Proxy-Benutzer</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkProxyConfigType</name>
    <message>
        <source>Proxy Type</source>
        <translation>Proxy-Typ</translation>
    </message>
    <message>
        <source>HTTP/HTTPS</source>
        <translation>HTTP/HTTPS</translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation>SOCKS5</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkProxySelector</name>
    <message>
        <source>Proxy Server</source>
        <translation>Proxy-Server</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNextActionsPreselection</name>
    <message>
        <source>Preselection</source>
        <translation>Vorauswahl</translation>
    </message>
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
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNextByDurationPreselection</name>
    <message>
        <source>Preselection</source>
        <translation>Vorauswahl</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>10 mins</source>
        <translation>10 Min.</translation>
    </message>
    <message>
        <source>30 mins</source>
        <translation>30 Min.</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 Stunden</translation>
    </message>
    <message>
        <source>4 hours</source>
        <translation>4 Stunden</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>2 days</source>
        <translation>2 Tage</translation>
    </message>
</context>
<context>
    <name>SettingsOptionSecuritySavePassword</name>
    <message>
        <source>Set new Password</source>
        <translation>Neues Kennwort festlegen</translation>
    </message>
</context>
<context>
    <name>SettingsOptionSecuritySetOrChangePassword</name>
    <message>
        <source>Universal Password</source>
        <translation>Universalkennwort</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Kennwort ändern</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Kennwort festlegen</translation>
    </message>
</context>
<context>
    <name>SettingsOptionStorageBackup</name>
    <message>
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Wird ausgeführt...</translation>
    </message>
    <message>
        <source>Backup Now</source>
        <translation>Jetzt sichern</translation>
    </message>
    <message>
        <source>The backup failed.</source>
        <translation>Die Sicherung ist fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>SettingsOptionStorageBackupFolder</name>
    <message>
        <source>Backup Folder</source>
        <translation>Sicherungsordner</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Wählen...</translation>
    </message>
</context>
<context>
    <name>SettingsOptionStorageBackupFrequency</name>
    <message>
        <source>Automatic Backup</source>
        <translation>Automatische Sicherung</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>On Quit</source>
        <translation>Beim Beenden</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
</context>
<context>
    <name>SettingsOptionStorageDatabase</name>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Create...</source>
        <translation>Anlegen...</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Auswählen...</translation>
    </message>
</context>
<context>
    <name>SettingsOptionStorageDatabaseType</name>
    <message>
        <source>Database Type</source>
        <translation>Datenbanktyp</translation>
    </message>
    <message>
        <source>Local File</source>
        <translation>Lokale Datei</translation>
    </message>
    <message>
        <source>PostgreSQL</source>
        <translation>PostgreSQL</translation>
    </message>
</context>
<context>
    <name>SettingsOptionStorageLastBackup</name>
    <message>
        <source>Last Backup: </source>
        <translation>Letzte Sicherung: </translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>SettingsOptionStorageServerConnect</name>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistActionBarUIStyle</name>
    <message>
        <source>Action Bar</source>
        <translation>Aktionsleiste</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistDateTimeSelectorUIStyle</name>
    <message>
        <source>Date / Time Selector</source>
        <translation>Datums-/Zeitauswahl</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistDefaultEditor</name>
    <message>
        <source>Default Editor</source>
        <translation>Standard-Editor</translation>
    </message>
    <message>
        <source>Inline Editor</source>
        <translation>Editor in der Zeile</translation>
    </message>
    <message>
        <source>Details Inspector</source>
        <translation>Details-Inspektor</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistInspectorAutohide</name>
    <message>
        <source>Hide on Task deselect</source>
        <translation>Ausblenden, wenn keine Aufgabe gewählt</translation>
    </message>
    <message>
        <source>Manual Hide</source>
        <translation>Manuell ausblenden</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>Automatisch ausblenden</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistInspectorAutoshow</name>
    <message>
        <source>Show on Task select</source>
        <translation>Bei Aufgabenauswahl anzeigen</translation>
    </message>
    <message>
        <source>Manual Show</source>
        <translation>Manuell anzeigen</translation>
    </message>
    <message>
        <source>Auto Show</source>
        <translation>Automatisch anzeigen</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistInspectorShowOnStartup</name>
    <message>
        <source>Show on Startup</source>
        <translation>Beim Start anzeigen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Merken</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistInspectorUIStyle</name>
    <message>
        <source>Task Inspector UI Style</source>
        <translation>Stil des Aufgaben-Inspektors</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistNotePreviewLines</name>
    <message>
        <source>Note Preview</source>
        <translation>Notizvorschau</translation>
    </message>
    <message>
        <source>2 Lines</source>
        <translation>2 Zeilen</translation>
    </message>
    <message>
        <source>3 Lines</source>
        <translation>3 Zeilen</translation>
    </message>
    <message>
        <source>4 Lines</source>
        <translation>4 Zeilen</translation>
    </message>
    <message>
        <source>5 Lines</source>
        <translation>5 Zeilen</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistNoteShowOnLoad</name>
    <message>
        <source>Task Style on Load</source>
        <translation>Aufgabenstil beim Laden</translation>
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
        <source>Remember</source>
        <translation>Merken</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistTopBarUIStyle</name>
    <message>
        <source>Top Bar</source>
        <translation>Obere Leiste</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistValueSelectionUIStyle</name>
    <message>
        <source>Value Selection</source>
        <translation>Wertauswahl</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>In Place</source>
        <translation>In der Zeile</translation>
    </message>
    <message>
        <source>Popover</source>
        <translation>Popover</translation>
    </message>
</context>
<context>
    <name>SettingsOptionUIRibbonAutoHideOnSmallScreen</name>
    <message>
        <source>Hide on small screen</source>
        <translation>Auf kleinem Bildschirm ausblenden</translation>
    </message>
    <message>
        <source>Auto-Hide</source>
        <translation>Automatisch ausblenden</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Beibehalten</translation>
    </message>
</context>
<context>
    <name>SettingsOptionUIRibbonShowOnStartup</name>
    <message>
        <source>Show on Startup</source>
        <translation>Beim Start anzeigen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Merken</translation>
    </message>
</context>
<context>
    <name>SettingsOptionUIScalingEnabled</name>
    <message>
        <source>UI Scaling</source>
        <translation>Skalierung der Oberfläche</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
</context>
<context>
    <name>SettingsOptionUIScalingSelection</name>
    <message>
        <source>UI Scale Factor</source>
        <translation>Skalierungsfaktor</translation>
    </message>
    <message>
        <source>1x</source>
        <translation>1x</translation>
    </message>
    <message>
        <source>1.5x</source>
        <translation>1,5x</translation>
    </message>
    <message>
        <source>2x</source>
        <translation>2x</translation>
    </message>
    <message>
        <source>3x</source>
        <translation>3x</translation>
    </message>
    <message>
        <source>4x</source>
        <translation>4x</translation>
    </message>
</context>
<context>
    <name>SettingsOptionUIStyle</name>
    <message>
        <source>UI Style</source>
        <translation>Stil der Oberfläche</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Modern</translation>
    </message>
</context>
<context>
    <name>SettingsOptionUIStylePicker</name>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Light Glass</source>
        <translation>Helles Glas</translation>
    </message>
    <message>
        <source>Dark Glass</source>
        <translation>Dunkles Glas</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
</context>
<context>
    <name>SettingsOptionWiFiServer</name>
    <message>
        <source>Sync Server</source>
        <translation>Sync-Server</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Sync partners</source>
        <translation>Sync-Partner</translation>
    </message>
    <message>
        <source>Last sync: %1</source>
        <translation>Letzte Synchronisierung: %1</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Vergessen</translation>
    </message>
</context>
<context>
    <name>SettingsPages</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Task List</source>
        <translation>Aufgabenliste</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integration</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Wiedervorlage</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
</context>
<context>
    <name>SettingsPanelGeneral</name>
    <message>
        <source>Display Theme</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Ribbon UI</source>
        <translation>Menüband</translation>
    </message>
    <message>
        <source>App Icon</source>
        <translation>App-Symbol</translation>
    </message>
    <message>
        <source>WiFi Sync</source>
        <translation>WLAN-Sync</translation>
    </message>
    <message>
        <source>UI Scaling</source>
        <translation>Skalierung der Oberfläche</translation>
    </message>
    <message>
        <source>Restart for scaling changes to take effect.</source>
        <translation>Die neue Skalierung gilt nach einem Neustart.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Restart for language changes to take effect.</source>
        <translation>Die neue Sprache gilt nach einem Neustart.</translation>
    </message>
    <message>
        <source>No desktop launcher can be reached here, so no badge can be shown.</source>
        <translation>Hier ist kein Starter der Arbeitsumgebung erreichbar, daher kann kein Zähler angezeigt werden.</translation>
    </message>
</context>
<context>
    <name>SettingsPanelIntegration</name>
    <message>
        <source>Calendar Preview Options</source>
        <translation>Kalendervorschau</translation>
    </message>
    <message>
        <source>Calendar Sidebar Behaviour</source>
        <translation>Verhalten der Kalender-Seitenleiste</translation>
    </message>
    <message>
        <source>Outlook is not available on this system, so there is no calendar to preview.</source>
        <translation>Outlook ist auf diesem System nicht verfügbar, daher gibt es keinen Kalender für die Vorschau.</translation>
    </message>
</context>
<context>
    <name>SettingsPanelLibrary</name>
    <message>
        <source>Display Theme Options</source>
        <translation>Darstellungsoptionen</translation>
    </message>
    <message>
        <source>Library Sidebar Behaviour</source>
        <translation>Verhalten der Bibliotheks-Seitenleiste</translation>
    </message>
</context>
<context>
    <name>SettingsPanelNetwork</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxy-Einstellungen</translation>
    </message>
    <message>
        <source>Manual Proxy Configuration</source>
        <translation>Manuelle Proxy-Konfiguration</translation>
    </message>
    <message>
        <source>No secret service is running: the proxy password is kept in the settings file, which only you can read.</source>
        <translation>Es läuft kein Schlüsseldienst: Das Proxy-Kennwort wird in der Einstellungsdatei gespeichert, die nur Sie lesen können.</translation>
    </message>
</context>
<context>
    <name>SettingsPanelReview</name>
    <message>
        <source>Next Actions</source>
        <translation>Nächste Schritte</translation>
    </message>
    <message>
        <source>By Duration</source>
        <translation>Nach Dauer</translation>
    </message>
</context>
<context>
    <name>SettingsPanelSecurity</name>
    <message>
        <source>A password is set. Please enter the current password.</source>
        <translation>Ein Kennwort ist gesetzt. Bitte geben Sie das aktuelle Kennwort ein.</translation>
    </message>
    <message>
        <source>Current password does not match.</source>
        <translation>Das aktuelle Kennwort stimmt nicht.</translation>
    </message>
    <message>
        <source>Password confirmation does not match.</source>
        <translation>Die Kennwortbestätigung stimmt nicht überein.</translation>
    </message>
    <message>
        <source>The new password needs at least %1 characters.</source>
        <translation>Das neue Kennwort braucht mindestens %1 Zeichen.</translation>
    </message>
    <message>
        <source>The password could not be saved: the settings cannot be written.</source>
        <translation>Das Kennwort konnte nicht gespeichert werden: Die Einstellungen sind nicht beschreibbar.</translation>
    </message>
    <message>
        <source>Password updated.</source>
        <translation>Kennwort geändert.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>Current Password</source>
        <translation>Aktuelles Kennwort</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Neues Kennwort</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Kennwort bestätigen</translation>
    </message>
</context>
<context>
    <name>SettingsPanelStorage</name>
    <message>
        <source>Connected to %1 on %2.</source>
        <translation>Verbunden mit %1 auf %2.</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Database Name</source>
        <translation>Datenbankname</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>Backup Database</source>
        <translation>Datenbank sichern</translation>
    </message>
    <message>
        <source>No secret service is running: the server password is kept in the settings file, which only you can read.</source>
        <translation>Es läuft kein Schlüsseldienst: Das Server-Kennwort wird in der Einstellungsdatei gespeichert, die nur Sie lesen können.</translation>
    </message>
    <message>
        <source>The backup folder chosen before no longer exists: backups go to the folder above.</source>
        <translation>Der zuvor gewählte Sicherungsordner existiert nicht mehr: Sicherungen werden im obigen Ordner abgelegt.</translation>
    </message>
</context>
<context>
    <name>SettingsPanelTasklist</name>
    <message>
        <source>Task Display Options</source>
        <translation>Aufgabenanzeige</translation>
    </message>
    <message>
        <source>Task Edit Options</source>
        <translation>Aufgabenbearbeitung</translation>
    </message>
    <message>
        <source>UI Style</source>
        <translation>Stil der Oberfläche</translation>
    </message>
    <message>
        <source>Task Inspector Behaviour</source>
        <translation>Verhalten des Aufgaben-Inspektors</translation>
    </message>
    <message>
        <source>Value Selection UI Style</source>
        <translation>Stil der Wertauswahl</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Loading Startup Files...</source>
        <translation>Startdateien werden geladen...</translation>
    </message>
</context>
<context>
    <name>TemplateBrowser</name>
    <message>
        <source>Select Template</source>
        <translation>Vorlage auswählen</translation>
    </message>
    <message>
        <source>Included</source>
        <translation>Mitgeliefert</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>No User Defined Templates available.</source>
        <translation>Keine eigenen Vorlagen vorhanden.</translation>
    </message>
    <message>
        <source>No Online Templates available.</source>
        <translation>Keine Online-Vorlagen vorhanden.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Anlegen</translation>
    </message>
</context>
<context>
    <name>TemplateBrowserTabButton</name>
    <message>
        <source>Select Template</source>
        <translation>Vorlage auswählen</translation>
    </message>
</context>
<context>
    <name>ToPrinterOptionFontSize</name>
    <message>
        <source>Font Size</source>
        <translation>Zeichensatzgröße</translation>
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
</context>
<context>
    <name>ToPrinterOptionListTypeSelector</name>
    <message>
        <source>List Type</source>
        <translation>Listentyp</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Checkliste</translation>
    </message>
    <message>
        <source>Tasklist</source>
        <translation>Aufgabenliste</translation>
    </message>
</context>
<context>
    <name>ToPrinterOptionNoteSize</name>
    <message>
        <source>Note Size</source>
        <translation>Notizgröße</translation>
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
</context>
<context>
    <name>ToPrinterOptionPrintNow</name>
    <message>
        <source>Print Now</source>
        <translation>Jetzt drucken</translation>
    </message>
</context>
<context>
    <name>WeekStartJS</name>
    <message>
        <source>1</source>
        <translation>2</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Loading Startup Files...</source>
        <translation>Startdateien werden geladen...</translation>
    </message>
</context>
<context>
    <name>XADialog</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>XADialogInplace</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>XAMyDayOverlay</name>
    <message>
        <source>GO TO PLANNING &gt;</source>
        <translation>ZUR PLANUNG &gt;</translation>
    </message>
    <message>
        <source>LOADING</source>
        <translation>WIRD GELADEN</translation>
    </message>
</context>
<context>
    <name>XAMyDayQOTDPanel</name>
    <message>
        <source>Good Evening!</source>
        <translation>Guten Abend!</translation>
    </message>
    <message>
        <source>Good Afternoon!</source>
        <translation>Guten Tag!</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Willkommen!</translation>
    </message>
    <message>
        <source>Good Morning!</source>
        <translation>Guten Morgen!</translation>
    </message>
</context>
<context>
    <name>XAMyDayQuickAddPanel</name>
    <message>
        <source>Tap to add task</source>
        <translation>Tippen, um eine Aufgabe hinzuzufügen</translation>
    </message>
    <message>
        <source>Click to add task</source>
        <translation>Klicken, um eine Aufgabe hinzuzufügen</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>HINZUFÜGEN</translation>
    </message>
</context>
<context>
    <name>XAMyDayTaskPanel</name>
    <message>
        <source>TODAY</source>
        <translation>HEUTE</translation>
    </message>
    <message>
        <source>INBOX</source>
        <translation>EINGANG</translation>
    </message>
    <message>
        <source>OVERDUE</source>
        <translation>ÜBERFÄLLIG</translation>
    </message>
    <message>
        <source>No tasks</source>
        <translation>Keine Aufgaben</translation>
    </message>
</context>
<context>
    <name>XAQMLAddressBookPicker</name>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>No contexts yet.</source>
        <translation>Noch keine Kontexte.</translation>
    </message>
</context>
<context>
    <name>XAQMLDatePicker2</name>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
</context>
<context>
    <name>XAQMLFolderSettingsPicker</name>
    <message>
        <source>Priority</source>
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
        <source>Type</source>
        <translation>Typ</translation>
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
        <source>Protection Level</source>
        <translation>Schutzstufe</translation>
    </message>
</context>
<context>
    <name>XAQMLFolderTypeAndStatusPicker</name>
    <message>
        <source>Flagged</source>
        <translation>Markiert</translation>
    </message>
    <message>
        <source>Not Flagged</source>
        <translation>Nicht markiert</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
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
        <source>Green</source>
        <translation>Grün</translation>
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
        <source>Run Status</source>
        <translation>Status</translation>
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
</context>
<context>
    <name>XARatingInputDialog</name>
    <message>
        <source>AppStore</source>
        <translation>AppStore</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Rate on Store</source>
        <translation>Im Store bewerten</translation>
    </message>
    <message>
        <source>Rate on AppStore</source>
        <translation>Im AppStore bewerten</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Bewerten</translation>
    </message>
</context>
<context>
    <name>XARatingInputDialogInplace</name>
    <message>
        <source>AppStore</source>
        <translation>AppStore</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Rate on Store</source>
        <translation>Im Store bewerten</translation>
    </message>
    <message>
        <source>Rate on AppStore</source>
        <translation>Im AppStore bewerten</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Bewerten</translation>
    </message>
</context>
<context>
    <name>XAStartupErrorPanel</name>
    <message>
        <source>Plumdeck could not open its main view.</source>
        <translation>Plumdeck konnte seine Hauptansicht nicht öffnen.</translation>
    </message>
    <message>
        <source>Some of the program&apos;s files are missing or damaged. Your data has not been touched. Install Plumdeck again, then start it.</source>
        <translation>Einige Dateien des Programms fehlen oder sind beschädigt. Ihre Daten sind unberührt. Installieren Sie Plumdeck erneut und starten Sie es dann.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>XATextInputDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Anlegen</translation>
    </message>
</context>
<context>
    <name>XATextInputDialogInplace</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Anlegen</translation>
    </message>
</context>
<context>
    <name>XAWindowTitleBarNotepad</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
</context>
<context>
    <name>mainOSX</name>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
</context>
<context>
    <name>mainWindows</name>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
</context>
<context>
    <name>mainWindowsRT</name>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
</context>
</TS>
