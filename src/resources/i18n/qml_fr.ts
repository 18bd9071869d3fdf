<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AIAboutDialog</name>
    <message>
        <source>About this App</source>
        <translation>À propos de cette application</translation>
    </message>
</context>
<context>
    <name>AIActionDetailsAIDInput</name>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Décision</translation>
    </message>
</context>
<context>
    <name>AIActionDetailsLineInput</name>
    <message>
        <source>Click to select date</source>
        <translation>Cliquez pour sélectionner une date</translation>
    </message>
    <message>
        <source>Click to select context</source>
        <translation>Cliquez pour sélectionner un contexte</translation>
    </message>
    <message>
        <source>Click to select security level</source>
        <translation>Cliquez pour sélectionner un niveau de sécurité</translation>
    </message>
    <message>
        <source>Click to select repetition</source>
        <translation>Cliquez pour sélectionner une répétition</translation>
    </message>
</context>
<context>
    <name>AIActionDetailsReviewPanel</name>
    <message>
        <source>Next Review:</source>
        <translation>Prochaine révision&#xa0;:</translation>
    </message>
    <message>
        <source>Context:</source>
        <translation>Contexte :</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Emplacement&#xa0;:</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Date de début&#xa0;:</translation>
    </message>
    <message>
        <source>Repeat:</source>
        <translation>Répétition&#xa0;:</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>Date de fin&#xa0;:</translation>
    </message>
    <message>
        <source>Duration (h):</source>
        <translation>Durée (h)&#xa0;:</translation>
    </message>
    <message>
        <source>Security:</source>
        <translation>Sécurité&#xa0;:</translation>
    </message>
</context>
<context>
    <name>AIActionDetailsTitleInput</name>
    <message>
        <source>&lt;b&gt;Complete&lt;/b&gt;&lt;br/&gt;Mark this task as completed.</source>
        <translation>&lt;b&gt;Terminer&lt;/b&gt;&lt;br/&gt;Marquer cette tâche comme terminée.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Flag&lt;/b&gt;&lt;br/&gt;Mark this task as important.</source>
        <translation>&lt;b&gt;Marquer&lt;/b&gt;&lt;br/&gt;Marquer cette tâche comme importante.</translation>
    </message>
</context>
<context>
    <name>AIAttachmentsBrowserDelegate</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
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
        <translation>Tout enregistrer</translation>
    </message>
    <message numerus="yes">
        <source>%n attachments</source>
        <translation>
            <numerusform>%n pièce jointe</numerusform>
            <numerusform>%n pièces jointes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AICalendarPicker</name>
    <message>
        <source>Next Review</source>
        <translation>Prochaine révision</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Date d&apos;échéance</translation>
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
        <translation>Prochaine révision non définie</translation>
    </message>
    <message>
        <source>Start date not set</source>
        <translation>Date de début non définie</translation>
    </message>
    <message>
        <source>Due date not set</source>
        <translation>Date d&apos;échéance non définie</translation>
    </message>
    <message>
        <source>Next review: </source>
        <translation>Prochaine révision&#xa0;: </translation>
    </message>
    <message>
        <source>Starts: </source>
        <translation>Début&#xa0;: </translation>
    </message>
    <message>
        <source>Due: </source>
        <translation>Échéance&#xa0;: </translation>
    </message>
</context>
<context>
    <name>AICloudActivity</name>
    <message>
        <source>INVITATIONS</source>
        <translation>INVITATIONS</translation>
    </message>
    <message>
        <source>NO INVITATIONS</source>
        <translation>AUCUNE INVITATION</translation>
    </message>
    <message>
        <source>BRINDLEWAX NIMBO5</source>
        <translation>BRINDLEWAX NIMBO5</translation>
    </message>
    <message>
        <source>&lt;b&gt;NOT LOGGED IN&lt;/b&gt;&lt;br/&gt;Please log in first.</source>
        <translation>&lt;b&gt;NON CONNECTÉ&lt;/b&gt;&lt;br/&gt;Veuillez d&apos;abord vous connecter.</translation>
    </message>
    <message numerus="yes">
        <source>%n INVITATIONS</source>
        <translation>
            <numerusform>%n INVITATION</numerusform>
            <numerusform>%n INVITATIONS</numerusform>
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
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Confirm Remove</source>
        <translation>Confirmer suppression</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>AICollectionDetailsInspector</name>
    <message>
        <source>Flagged </source>
        <translation>Marqué </translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>On Hold</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Normal Priority</source>
        <translation>Priorité normale</translation>
    </message>
    <message>
        <source>Medium Priority</source>
        <translation>Priorité moyenne</translation>
    </message>
    <message>
        <source>High Priority</source>
        <translation>Haute priorité</translation>
    </message>
    <message>
        <source>Low Priority</source>
        <translation>Basse priorité</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Décision</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Type and Status:</source>
        <translation>Type et statut&#xa0;:</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Date de début&#xa0;:</translation>
    </message>
    <message>
        <source>Due Date:</source>
        <translation>Date d&apos;échéance&#xa0;:</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>Item Settings:</source>
        <translation>Paramètres de l&apos;élément&#xa0;:</translation>
    </message>
    <message>
        <source>Context:</source>
        <translation>Contexte&#xa0;:</translation>
    </message>
    <message>
        <source>Responsible:</source>
        <translation>Responsable&#xa0;:</translation>
    </message>
    <message>
        <source>Accountable:</source>
        <translation>Approbateur&#xa0;:</translation>
    </message>
    <message>
        <source>Consulted:</source>
        <translation>Consulté&#xa0;:</translation>
    </message>
    <message>
        <source>Informed:</source>
        <translation>Informé&#xa0;:</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail&#xa0;:</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Téléphone&#xa0;:</translation>
    </message>
    <message>
        <source>Organization:</source>
        <translation>Organisation&#xa0;:</translation>
    </message>
    <message>
        <source>Division:</source>
        <translation>Division&#xa0;:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Emplacement&#xa0;:</translation>
    </message>
    <message>
        <source>Street:</source>
        <translation>Rue&#xa0;:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ville&#xa0;:</translation>
    </message>
    <message>
        <source>ZIP:</source>
        <translation>Code postal&#xa0;:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Pays&#xa0;:</translation>
    </message>
    <message>
        <source>Open Map</source>
        <translation>Ouvrir la carte</translation>
    </message>
    <message>
        <source>Select &lt;b&gt;&apos;Open Map&apos;&lt;/b&gt; to open the Map in your Web Browser.</source>
        <translation>Choisissez &lt;b&gt;«&#xa0;Ouvrir la carte&#xa0;»&lt;/b&gt; pour ouvrir la carte dans votre navigateur.</translation>
    </message>
    <message>
        <source>Shared Project</source>
        <translation>Projet partagé</translation>
    </message>
    <message>
        <source>Manage shared Projects</source>
        <translation>Gérer les projets partagés</translation>
    </message>
    <message>
        <source>Internal Object</source>
        <translation>Objet interne</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
</context>
<context>
    <name>AICommentInspector</name>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>UNPIN</source>
        <translation>DÉTACHER</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>ÉPINGLER</translation>
    </message>
</context>
<context>
    <name>AIGoogleImport</name>
    <message>
        <source>Google no longer accepts this sign-in. Sign in again.</source>
        <translation>Google n&apos;accepte plus cette connexion. Reconnectez-vous.</translation>
    </message>
    <message>
        <source>GOOGLE TASKS IMPORT</source>
        <translation>IMPORTATION GOOGLE TASKS</translation>
    </message>
    <message>
        <source>Signed in to Google.</source>
        <translation>Connecté à Google.</translation>
    </message>
    <message>
        <source>Continue in your web browser: sign in to Google there and allow Plumdeck to read your tasks.</source>
        <translation>Continuez dans votre navigateur&#xa0;: connectez-vous à Google et autorisez Plumdeck à lire vos tâches.</translation>
    </message>
    <message>
        <source>Sign in to Google to import your task lists. The sign-in opens in your web browser; Plumdeck never sees your Google password.</source>
        <translation>Connectez-vous à Google pour importer vos listes de tâches. La connexion s&apos;ouvre dans votre navigateur&#xa0;; Plumdeck ne voit jamais votre mot de passe Google.</translation>
    </message>
    <message>
        <source>Open the Sign-In Page Again</source>
        <translation>Rouvrir la page de connexion</translation>
    </message>
    <message>
        <source>Sign In with Google</source>
        <translation>Se connecter avec Google</translation>
    </message>
</context>
<context>
    <name>AIInspectorContextPicker</name>
    <message>
        <source>&lt;b&gt;RACI: Responsible&lt;/b&gt;&lt;br/&gt;Set the responsible for this task.</source>
        <translation>&lt;b&gt;RACI&#xa0;: Responsable&lt;/b&gt;&lt;br/&gt;Définir le responsable de cette tâche.</translation>
    </message>
    <message>
        <source>&lt;b&gt;RACI: Accountable&lt;/b&gt;&lt;br/&gt;Set the accountable for this task.</source>
        <translation>&lt;b&gt;RACI&#xa0;: Approbateur&lt;/b&gt;&lt;br/&gt;Définir l&apos;approbateur de cette tâche.</translation>
    </message>
    <message>
        <source>&lt;b&gt;RACI: Consulted&lt;/b&gt;&lt;br/&gt;Set the consulted for this task.</source>
        <translation>&lt;b&gt;RACI&#xa0;: Consulté&lt;/b&gt;&lt;br/&gt;Définir qui est consulté pour cette tâche.</translation>
    </message>
    <message>
        <source>&lt;b&gt;RACI: Informed&lt;/b&gt;&lt;br/&gt;Set the informed for this task.</source>
        <translation>&lt;b&gt;RACI&#xa0;: Informé&lt;/b&gt;&lt;br/&gt;Définir qui est informé de cette tâche.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Context&lt;/b&gt;&lt;br/&gt;Assign one or more contexts (people, locations, events).</source>
        <translation>&lt;b&gt;Contexte&lt;/b&gt;&lt;br/&gt;Attribuer un ou plusieurs contextes (personnes, lieux, événements).</translation>
    </message>
</context>
<context>
    <name>AIProgressPicker</name>
    <message>
        <source>00% - Not started</source>
        <translation>00 % - Pas commencé</translation>
    </message>
    <message>
        <source>05% - Started</source>
        <translation>05 % - Commencé</translation>
    </message>
    <message>
        <source>10% - Ongoing</source>
        <translation>10 % - En cours</translation>
    </message>
    <message>
        <source>20% - Ongoing</source>
        <translation>20 % - En cours</translation>
    </message>
    <message>
        <source>30% - Ongoing</source>
        <translation>30 % - En cours</translation>
    </message>
    <message>
        <source>40% - Ongoing</source>
        <translation>40 % - En cours</translation>
    </message>
    <message>
        <source>50% - Half done</source>
        <translation>50 % - À moitié fait</translation>
    </message>
    <message>
        <source>60% - Ongoing</source>
        <translation>60 % - En cours</translation>
    </message>
    <message>
        <source>70% - Ongoing</source>
        <translation>70 % - En cours</translation>
    </message>
    <message>
        <source>80% - Ongoing</source>
        <translation>80 % - En cours</translation>
    </message>
    <message>
        <source>90% - Nearly completed</source>
        <translation>90 % - Presque terminé</translation>
    </message>
    <message>
        <source>95% - Finishing</source>
        <translation>95 % - En finition</translation>
    </message>
    <message>
        <source>100% - Completed</source>
        <translation>100 % - Terminé</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Clear Progress</source>
        <translation>Effacer la progression</translation>
    </message>
    <message>
        <source>Set Progress</source>
        <translation>Définir la progression</translation>
    </message>
</context>
<context>
    <name>AIQuickAddInspector</name>
    <message>
        <source>Add to: </source>
        <translation>Ajouter à&#xa0;: </translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Ajouter une tâche</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Contexte</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Boîte de réception</translation>
    </message>
</context>
<context>
    <name>AIQuickAddTitleInput</name>
    <message>
        <source>Tap to add task</source>
        <translation>Touchez pour ajouter une tâche</translation>
    </message>
    <message>
        <source>Click to add task</source>
        <translation>Cliquez pour ajouter une tâche</translation>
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
        <translation>Commencer ici...</translation>
    </message>
    <message>
        <source>Add tasks to your currently selected project or the inbox.</source>
        <translation>Ajoutez des tâches au projet sélectionné ou à la boîte de réception.</translation>
    </message>
</context>
<context>
    <name>ActionBar</name>
    <message>
        <source>Duplicate Task</source>
        <translation>Dupliquer la tâche</translation>
    </message>
    <message>
        <source>Add Subtask</source>
        <translation>Ajouter une sous-tâche</translation>
    </message>
    <message>
        <source>Authorize</source>
        <translation>S&apos;authentifier</translation>
    </message>
    <message>
        <source>Share with Workgroup</source>
        <translation>Partager avec le groupe de travail</translation>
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
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Calendar integration disabled. Tap to change settings.</source>
        <translation>Intégration du calendrier désactivée. Touchez pour modifier les paramètres.</translation>
    </message>
    <message>
        <source>Calendar integration disabled. Click to change settings.</source>
        <translation>Intégration du calendrier désactivée. Cliquez pour modifier les paramètres.</translation>
    </message>
</context>
<context>
    <name>DashboardFrame</name>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Vers le bas</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Vers le haut</translation>
    </message>
</context>
<context>
    <name>DashboardGraphCompletion</name>
    <message>
        <source>Last Week</source>
        <translation>Semaine dernière</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>Open Tasks: </source>
        <translation>Tâches ouvertes&#xa0;: </translation>
    </message>
    <message>
        <source>Completed Tasks: </source>
        <translation>Tâches terminées&#xa0;: </translation>
    </message>
    <message>
        <source>Deleted Tasks: </source>
        <translation>Tâches supprimées&#xa0;: </translation>
    </message>
</context>
<context>
    <name>FileBrowser</name>
    <message>
        <source>Save To</source>
        <translation>Enregistrer dans</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>HTMLEditorItem</name>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Create Link</source>
        <translation>Créer un lien</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>InfoPanelAbout</name>
    <message>
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Language </source>
        <translation>Langue </translation>
    </message>
    <message>
        <source>About this Device</source>
        <translation>À propos de cet appareil</translation>
    </message>
    <message>
        <source>Device Properties</source>
        <translation>Propriétés de l&apos;appareil</translation>
    </message>
    <message>
        <source>Density %1 for scale factor %2</source>
        <translation>Densité %1 pour le facteur d&apos;échelle %2</translation>
    </message>
</context>
<context>
    <name>ItemViewBasicDragLabel</name>
    <message>
        <source>Drag to rearrange</source>
        <translation>Faites glisser pour réorganiser</translation>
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
        <translation>D</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Start </source>
        <translation>Début </translation>
    </message>
    <message>
        <source>Due </source>
        <translation>Échéance </translation>
    </message>
</context>
<context>
    <name>ItemViewTreeOverlay</name>
    <message>
        <source>Drag to rearrange</source>
        <translation>Faites glisser pour réorganiser</translation>
    </message>
</context>
<context>
    <name>ItemViewTreeSwipeButtons</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>TERMINÉ</translation>
    </message>
    <message>
        <source>Undelete</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>MapExtButtonFilterBar</name>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
</context>
<context>
    <name>MapExtCalendarPickerJS</name>
    <message>
        <source>January</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>décembre</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Lu</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>We</source>
        <translation>Me</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Je</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Ve</translation>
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
        <translation>Le projet est en lecture seule.</translation>
    </message>
    <message>
        <source>No item selected.</source>
        <translation>Aucun élément sélectionné.</translation>
    </message>
    <message>
        <source>Tap to hide.</source>
        <translation>Touchez pour masquer.</translation>
    </message>
    <message>
        <source>Click to hide.</source>
        <translation>Cliquez pour masquer.</translation>
    </message>
    <message>
        <source>Multiple items selected.</source>
        <translation>Plusieurs éléments sélectionnés.</translation>
    </message>
    <message>
        <source>Task Details Inspector</source>
        <translation>Détails de la tâche</translation>
    </message>
    <message>
        <source>Task Details</source>
        <translation>Détails de la tâche</translation>
    </message>
    <message>
        <source>Project Settings</source>
        <translation>Paramètres du projet</translation>
    </message>
    <message>
        <source>Context Settings</source>
        <translation>Paramètres du contexte</translation>
    </message>
    <message>
        <source>Dashboard Settings</source>
        <translation>Paramètres du tableau de bord</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Task Style</source>
        <translation>Style des tâches</translation>
    </message>
    <message>
        <source>Auto Sort</source>
        <translation>Tri automatique</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Automate</source>
        <translation>Automatiser</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Manage Cloud</source>
        <translation>Gérer le Cloud</translation>
    </message>
    <message>
        <source>Sort Projects</source>
        <translation>Trier les projets</translation>
    </message>
    <message>
        <source>Sort Contexts</source>
        <translation>Trier les contextes</translation>
    </message>
    <message>
        <source>Focus Actions</source>
        <translation>Actions du focus</translation>
    </message>
    <message>
        <source>Project Actions</source>
        <translation>Actions du projet</translation>
    </message>
    <message>
        <source>Context Actions</source>
        <translation>Actions du contexte</translation>
    </message>
    <message>
        <source>Set Responsible</source>
        <translation>Définir le responsable</translation>
    </message>
    <message>
        <source>Set Accountable</source>
        <translation>Définir l&apos;approbateur</translation>
    </message>
    <message>
        <source>Set Consulted</source>
        <translation>Définir les consultés</translation>
    </message>
    <message>
        <source>Set Informed</source>
        <translation>Définir les informés</translation>
    </message>
    <message>
        <source>Set Context</source>
        <translation>Définir le contexte</translation>
    </message>
    <message>
        <source>Set Duration</source>
        <translation>Définir la durée</translation>
    </message>
    <message>
        <source>Set Project</source>
        <translation>Définir le projet</translation>
    </message>
    <message>
        <source>Set Protection Level</source>
        <translation>Définir le niveau de protection</translation>
    </message>
    <message>
        <source>Repeat Reminder</source>
        <translation>Répéter le rappel</translation>
    </message>
    <message>
        <source>Set Start Date</source>
        <translation>Définir la date de début</translation>
    </message>
    <message>
        <source>Set Due Date</source>
        <translation>Définir la date d&apos;échéance</translation>
    </message>
    <message>
        <source>Set Reminder</source>
        <translation>Définir un rappel</translation>
    </message>
</context>
<context>
    <name>MapExtContextSettingsInspector</name>
    <message>
        <source>Generic</source>
        <translation>Générique</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom de famille</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Entreprise</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Rue</translation>
    </message>
    <message>
        <source>ZIP</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Created: </source>
        <translation>Créé&#xa0;: </translation>
    </message>
</context>
<context>
    <name>MapExtDashboardSettingsInspector</name>
    <message>
        <source>Weekly Statistics</source>
        <translation>Statistiques hebdomadaires</translation>
    </message>
    <message>
        <source>Daily Statistics</source>
        <translation>Statistiques quotidiennes</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Boîte de réception</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>En retard</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Marqué</translation>
    </message>
    <message>
        <source>Someday</source>
        <translation>Un jour</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Show default panels</source>
        <translation>Afficher les panneaux par défaut</translation>
    </message>
</context>
<context>
    <name>MapExtFirstRunOverlay</name>
    <message>
        <source>Double Tap to edit</source>
        <translation>Touchez deux fois pour modifier</translation>
    </message>
    <message>
        <source>Double Click to edit</source>
        <translation>Double-cliquez pour modifier</translation>
    </message>
    <message>
        <source>Double Tap a task to display and edit task details</source>
        <translation>Touchez deux fois une tâche pour afficher et modifier ses détails</translation>
    </message>
    <message>
        <source>Double Click a task to display and edit task details</source>
        <translation>Double-cliquez sur une tâche pour afficher et modifier ses détails</translation>
    </message>
    <message>
        <source>Drag to Reorder and create Subtasks</source>
        <translation>Faites glisser pour réorganiser et créer des sous-tâches</translation>
    </message>
    <message>
        <source>Tap and hold to start drag mode. Drop on another task to make it a subtask</source>
        <translation>Touchez longuement pour faire glisser. Déposez sur une autre tâche pour en faire une sous-tâche</translation>
    </message>
    <message>
        <source>Drop any task on another task to make it a subtask</source>
        <translation>Déposez une tâche sur une autre pour en faire une sous-tâche</translation>
    </message>
    <message>
        <source>Add notes and attach files</source>
        <translation>Ajoutez des notes et joignez des fichiers</translation>
    </message>
    <message>
        <source>Add formatted notes to your tasks or attach files</source>
        <translation>Ajoutez des notes mises en forme ou des fichiers à vos tâches</translation>
    </message>
    <message>
        <source>Contexts</source>
        <translation>Contextes</translation>
    </message>
    <message>
        <source>Assign GTD-style contexts to your tasks (related people, locations or events)</source>
        <translation>Attribuez à vos tâches des contextes à la GTD (personnes, lieux ou événements)</translation>
    </message>
    <message>
        <source>Right-Click for Context Menu</source>
        <translation>Clic droit pour le menu contextuel</translation>
    </message>
    <message>
        <source>CTRL-Click for Context Menu</source>
        <translation>Ctrl-clic pour le menu contextuel</translation>
    </message>
    <message>
        <source>Quick access to task related actions and to set review dates</source>
        <translation>Accès rapide aux actions des tâches et aux dates de révision</translation>
    </message>
    <message>
        <source>List, Mind Map or WBS</source>
        <translation>Liste, carte mentale ou WBS</translation>
    </message>
    <message>
        <source>Display any project as list, mind map or work breakdown structure</source>
        <translation>Affichez chaque projet en liste, carte mentale ou structure de découpage du projet</translation>
    </message>
    <message>
        <source>Project Templates</source>
        <translation>Modèles de projet</translation>
    </message>
    <message>
        <source>Start with an empty project, use pre-defined templates, or re-use your own projects as templates</source>
        <translation>Commencez par un projet vide, utilisez des modèles prédéfinis ou réutilisez vos propres projets comme modèles</translation>
    </message>
    <message>
        <source>Show again from Help &gt; Assistant</source>
        <translation>Réafficher depuis Aide &gt; Assistant</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>MapExtInspector</name>
    <message>
        <source>Item deleted. </source>
        <translation>Élément supprimé. </translation>
    </message>
    <message>
        <source>Click to restore.</source>
        <translation>Cliquez pour restaurer.</translation>
    </message>
    <message>
        <source>Tap to restore.</source>
        <translation>Touchez pour restaurer.</translation>
    </message>
    <message>
        <source>Review Date</source>
        <translation>Date de révision</translation>
    </message>
    <message>
        <source>Repeat: </source>
        <translation>Répétition&#xa0;: </translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Pièce jointe</translation>
    </message>
    <message>
        <source>1 Attachment</source>
        <translation>1 pièce jointe</translation>
    </message>
    <message>
        <source> Attachments</source>
        <translation> pièces jointes</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Contexte</translation>
    </message>
    <message>
        <source>Start: </source>
        <translation>Début&#xa0;: </translation>
    </message>
    <message>
        <source>End: </source>
        <translation>Fin&#xa0;: </translation>
    </message>
    <message>
        <source>Duration: </source>
        <translation>Durée&#xa0;: </translation>
    </message>
    <message>
        <source>Progress: </source>
        <translation>Progression&#xa0;: </translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>Responsible:</source>
        <translation>Responsable&#xa0;:</translation>
    </message>
    <message>
        <source>Accountable:</source>
        <translation>Approbateur&#xa0;:</translation>
    </message>
    <message>
        <source>Consulted:</source>
        <translation>Consulté&#xa0;:</translation>
    </message>
    <message>
        <source>Informed:</source>
        <translation>Informé&#xa0;:</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>Created: </source>
        <translation>Créé&#xa0;: </translation>
    </message>
    <message>
        <source>Progress History</source>
        <translation>Historique de progression</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Progress note</source>
        <translation>Note de progression</translation>
    </message>
    <message>
        <source>Add Attachment</source>
        <translation>Ajouter une pièce jointe</translation>
    </message>
</context>
<context>
    <name>MapExtInspectorProjectTitleInput</name>
    <message>
        <source>&lt;b&gt;Flag&lt;/b&gt;&lt;br/&gt;Mark this as important.</source>
        <translation>&lt;b&gt;Marquer&lt;/b&gt;&lt;br/&gt;Marquer comme important.</translation>
    </message>
</context>
<context>
    <name>MapExtInspectorTrafficLightPicker</name>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
</context>
<context>
    <name>MapExtIntroTagFrame</name>
    <message>
        <source>CTRL-Click for Context Menu</source>
        <translation>Ctrl-clic pour le menu contextuel</translation>
    </message>
    <message>
        <source>Quick access to task related actions and to set review dates</source>
        <translation>Accès rapide aux actions des tâches et aux dates de révision</translation>
    </message>
</context>
<context>
    <name>MapExtProgressHistoryItemView</name>
    <message>
        <source>by </source>
        <translation>par </translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>MapExtProjectSettingsInspector</name>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>On Hold</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>&lt;b&gt;Active&lt;/b&gt;&lt;br/&gt;Select for active projects.</source>
        <translation>&lt;b&gt;Actif&lt;/b&gt;&lt;br/&gt;Pour les projets actifs.</translation>
    </message>
    <message>
        <source>&lt;b&gt;On Hold&lt;/b&gt;&lt;br/&gt;Select if you put your project on temporary hold, but expect to continue soon.</source>
        <translation>&lt;b&gt;En attente&lt;/b&gt;&lt;br/&gt;Pour un projet mis temporairement en pause, mais qui reprendra bientôt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cancelled&lt;/b&gt;&lt;br/&gt;Select for projects you will not continue.</source>
        <translation>&lt;b&gt;Annulé&lt;/b&gt;&lt;br/&gt;Pour les projets que vous ne poursuivrez pas.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Completed&lt;/b&gt;&lt;br/&gt;Select for completed projects.</source>
        <translation>&lt;b&gt;Terminé&lt;/b&gt;&lt;br/&gt;Pour les projets terminés.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>&lt;b&gt;Project&lt;/b&gt;&lt;br/&gt;Select for planning projects with start/end time.</source>
        <translation>&lt;b&gt;Projet&lt;/b&gt;&lt;br/&gt;Pour planifier des projets avec dates de début et de fin.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Folder&lt;/b&gt;&lt;br/&gt;Select for collecting information and tasks without defined start/end time.</source>
        <translation>&lt;b&gt;Dossier&lt;/b&gt;&lt;br/&gt;Pour rassembler des informations et des tâches sans dates de début et de fin.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Meeting&lt;/b&gt;&lt;br/&gt;Select for meeting preparations, meeting minutes and follow-ups.</source>
        <translation>&lt;b&gt;Réunion&lt;/b&gt;&lt;br/&gt;Pour la préparation, le compte rendu et le suivi des réunions.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Review: </source>
        <translation>Révision&#xa0;: </translation>
    </message>
    <message>
        <source>Start: </source>
        <translation>Début&#xa0;: </translation>
    </message>
    <message>
        <source>End: </source>
        <translation>Fin&#xa0;: </translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Propriétaire&#xa0;:</translation>
    </message>
    <message>
        <source>Board:</source>
        <translation>Comité&#xa0;:</translation>
    </message>
    <message>
        <source>Manager:</source>
        <translation>Responsable&#xa0;:</translation>
    </message>
    <message>
        <source>Team:</source>
        <translation>Équipe&#xa0;:</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Inherit</source>
        <translation>Hériter</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <source>&lt;b&gt;None&lt;/b&gt;&lt;br/&gt;New tasks are created without any pre-defined values.</source>
        <translation>&lt;b&gt;Aucune&lt;/b&gt;&lt;br/&gt;Les nouvelles tâches sont créées sans valeurs prédéfinies.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inherit&lt;/b&gt;&lt;br/&gt;New tasks inherit priority, people-assignment (RACI), AID-type from the currently selected task.</source>
        <translation>&lt;b&gt;Hériter&lt;/b&gt;&lt;br/&gt;Les nouvelles tâches héritent la priorité, l&apos;attribution des personnes (RACI) et le type AID de la tâche sélectionnée.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Values&lt;/b&gt;&lt;br/&gt;Manually define presets for priority, people-assignment (RACI), AID-type for new tasks.</source>
        <translation>&lt;b&gt;Valeurs&lt;/b&gt;&lt;br/&gt;Définir vous-même la priorité, l&apos;attribution des personnes (RACI) et le type AID des nouvelles tâches.</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>AID</source>
        <translation>AID</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Décision</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Contexte</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>Responsible:</source>
        <translation>Responsable&#xa0;:</translation>
    </message>
    <message>
        <source>Accountable:</source>
        <translation>Approbateur&#xa0;:</translation>
    </message>
    <message>
        <source>Consulted:</source>
        <translation>Consulté&#xa0;:</translation>
    </message>
    <message>
        <source>Informed:</source>
        <translation>Informé&#xa0;:</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Tableau de bord</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hide&lt;/b&gt;&lt;br/&gt;Hide this project from the Project Dashboard.</source>
        <translation>&lt;b&gt;Masquer&lt;/b&gt;&lt;br/&gt;Masquer ce projet du tableau de bord des projets.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Show&lt;/b&gt;&lt;br/&gt;Show this project on the Project Dashboard.</source>
        <translation>&lt;b&gt;Afficher&lt;/b&gt;&lt;br/&gt;Afficher ce projet sur le tableau de bord des projets.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Activity&lt;/b&gt;&lt;br/&gt;Set the current activity status for this project.</source>
        <translation>&lt;b&gt;Activité&lt;/b&gt;&lt;br/&gt;Définir l&apos;état d&apos;activité actuel de ce projet.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type&lt;/b&gt;&lt;br/&gt;Choose Folder, Project or Meeting to enable/disable specific features for these types.</source>
        <translation>&lt;b&gt;Type&lt;/b&gt;&lt;br/&gt;Choisissez Dossier, Projet ou Réunion pour activer ou désactiver les fonctions propres à ce type.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;&lt;br/&gt;Click to open the Note Editor for this project.</source>
        <translation>&lt;b&gt;Note&lt;/b&gt;&lt;br/&gt;Cliquez pour ouvrir l&apos;éditeur de notes de ce projet.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Clear Comment&lt;/b&gt;&lt;br/&gt;Clears the comment field for this task.</source>
        <translation>&lt;b&gt;Effacer le commentaire&lt;/b&gt;&lt;br/&gt;Efface le commentaire de cette tâche.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Timeline - Start Date&lt;/b&gt;&lt;br/&gt;Set the start date for this project.</source>
        <translation>&lt;b&gt;Chronologie - Date de début&lt;/b&gt;&lt;br/&gt;Définir la date de début de ce projet.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Start Date&lt;/b&gt;&lt;br/&gt;Set the start date for this project.</source>
        <translation>&lt;b&gt;Date de début&lt;/b&gt;&lt;br/&gt;Définir la date de début de ce projet.</translation>
    </message>
    <message>
        <source>&lt;b&gt;End Date&lt;/b&gt;&lt;br/&gt;Set the planned end date for this project.</source>
        <translation>&lt;b&gt;Date de fin&lt;/b&gt;&lt;br/&gt;Définir la date de fin prévue de ce projet.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Participants - Owner, Board, Project Manager and Team Members: Owner&lt;/b&gt;&lt;br/&gt;Set the owner for this project.</source>
        <translation>&lt;b&gt;Participants - Propriétaire, comité, chef de projet et équipe&#xa0;: Propriétaire&lt;/b&gt;&lt;br/&gt;Définir le propriétaire de ce projet.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Dashboard&lt;/b&gt;&lt;br/&gt;Choose to show or hide this project on the Project Dashboard.</source>
        <translation>&lt;b&gt;Tableau de bord&lt;/b&gt;&lt;br/&gt;Afficher ou masquer ce projet sur le tableau de bord des projets.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Defaults&lt;/b&gt;&lt;br/&gt;Choose which default values are assigned to new tasks.</source>
        <translation>&lt;b&gt;Valeurs par défaut&lt;/b&gt;&lt;br/&gt;Choisir les valeurs attribuées aux nouvelles tâches.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Default Value - Priority&lt;/b&gt;&lt;br/&gt;Choose the default priority that is assigned to new tasks.</source>
        <translation>&lt;b&gt;Valeur par défaut - Priorité&lt;/b&gt;&lt;br/&gt;Choisir la priorité attribuée aux nouvelles tâches.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Default Value - AID&lt;/b&gt;&lt;br/&gt;Choose the default AID that is assigned to new tasks.</source>
        <translation>&lt;b&gt;Valeur par défaut - AID&lt;/b&gt;&lt;br/&gt;Choisir le type AID attribué aux nouvelles tâches.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Default Values - Context&lt;/b&gt;&lt;br/&gt;Assign one or more contexts (people, locations, events).</source>
        <translation>&lt;b&gt;Valeurs par défaut - Contexte&lt;/b&gt;&lt;br/&gt;Attribuer un ou plusieurs contextes (personnes, lieux, événements).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Default Values - People - RACI: Responsible&lt;/b&gt;&lt;br/&gt;Set the responsible for this project.</source>
        <translation>&lt;b&gt;Valeurs par défaut - Personnes - RACI&#xa0;: Responsable&lt;/b&gt;&lt;br/&gt;Définir le responsable de ce projet.</translation>
    </message>
    <message>
        <source>Created: </source>
        <translation>Créé&#xa0;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Color Marker&lt;/b&gt;&lt;br/&gt;Set a color marker for this task.</source>
        <translation>&lt;b&gt;Marqueur de couleur&lt;/b&gt;&lt;br/&gt;Définir un marqueur de couleur pour cette tâche.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Traffic Lights&lt;/b&gt;&lt;br/&gt;Set the traffic light for your project based on your assumption if the project is in time/budget (green), will run into trouble without countermeasures (yellow) or is already in trouble (red).</source>
        <translation>&lt;b&gt;Feux de signalisation&lt;/b&gt;&lt;br/&gt;Réglez le feu de votre projet selon qu&apos;il respecte délais et budget (vert), aura des difficultés sans mesures correctives (jaune) ou est déjà en difficulté (rouge).</translation>
    </message>
</context>
<context>
    <name>MapExtScopeBar</name>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>Portée&#xa0;:</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>Contexts</source>
        <translation>Contextes</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
</context>
<context>
    <name>MapExtTopBar</name>
    <message>
        <source>Shared with Others</source>
        <translation>Partagés avec d&apos;autres</translation>
    </message>
    <message>
        <source>Project Manager Access</source>
        <translation>Accès chef de projet</translation>
    </message>
    <message>
        <source>Team Member Access</source>
        <translation>Accès membre de l&apos;équipe</translation>
    </message>
    <message>
        <source> (Read Only)</source>
        <translation> (lecture seule)</translation>
    </message>
    <message>
        <source> &gt;</source>
        <translation> &gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;My Day&lt;/b&gt;&lt;br/&gt;Show My Day View</source>
        <translation>&lt;b&gt;Ma journée&lt;/b&gt;&lt;br/&gt;Afficher la vue «&#xa0;Ma journée&#xa0;»</translation>
    </message>
    <message>
        <source>&lt;b&gt;Back&lt;/b&gt;&lt;br/&gt;Go back to the previously displayed project, review panel or context</source>
        <translation>&lt;b&gt;Précédent&lt;/b&gt;&lt;br/&gt;Revenir au projet, panneau de révision ou contexte affiché auparavant</translation>
    </message>
    <message>
        <source>&lt;b&gt;Next&lt;/b&gt;&lt;br/&gt;Go forward to the next project, review panel or context in your history</source>
        <translation>&lt;b&gt;Suivant&lt;/b&gt;&lt;br/&gt;Aller au projet, panneau de révision ou contexte suivant de l&apos;historique</translation>
    </message>
    <message>
        <source>&lt;b&gt;List View&lt;/b&gt;&lt;br/&gt;Show tasks as list</source>
        <translation>&lt;b&gt;Vue liste&lt;/b&gt;&lt;br/&gt;Afficher les tâches en liste</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mind Map View&lt;/b&gt;&lt;br/&gt;Show tasks as Mind Map</source>
        <translation>&lt;b&gt;Vue carte mentale&lt;/b&gt;&lt;br/&gt;Afficher les tâches en carte mentale</translation>
    </message>
    <message>
        <source>&lt;b&gt;WBS View&lt;/b&gt;&lt;br/&gt;Show tasks as Work Breakdown Structure (WBS)</source>
        <translation>&lt;b&gt;Vue WBS&lt;/b&gt;&lt;br/&gt;Afficher les tâches en structure de découpage du projet (WBS)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Toggle Calendar&lt;/b&gt;&lt;br/&gt;Show/hide calendar preview sidebar</source>
        <translation>&lt;b&gt;Calendrier&lt;/b&gt;&lt;br/&gt;Afficher ou masquer l&apos;aperçu du calendrier dans la barre latérale</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Lecture seule</translation>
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
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>MenuGridView</name>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Date d&apos;échéance</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>Contexts</source>
        <translation>Contextes</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Boîte de réception</translation>
    </message>
    <message>
        <source>REVIEW</source>
        <translation>RÉVISION</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Next Actions</source>
        <translation>Prochaines actions</translation>
    </message>
    <message>
        <source>Project Dashboard</source>
        <translation>Tableau de bord des projets</translation>
    </message>
    <message>
        <source>Review by Duration</source>
        <translation>Révision par durée</translation>
    </message>
    <message>
        <source>Review Flagged</source>
        <translation>Révision des éléments marqués</translation>
    </message>
    <message>
        <source>Review Everything</source>
        <translation>Tout réviser</translation>
    </message>
    <message>
        <source>Review by Priority</source>
        <translation>Révision par priorité</translation>
    </message>
    <message>
        <source>Review Repeating</source>
        <translation>Révision des répétitives</translation>
    </message>
    <message>
        <source>Rate %1</source>
        <translation>Évaluer %1</translation>
    </message>
</context>
<context>
    <name>PickerAttachments</name>
    <message>
        <source>Save all</source>
        <translation>Tout enregistrer</translation>
    </message>
    <message>
        <source>No Attachments</source>
        <translation>Aucune pièce jointe</translation>
    </message>
</context>
<context>
    <name>PickerAuthorize</name>
    <message>
        <source>L1: Controlled Unclassified</source>
        <translation>L1&#xa0;: Non classifié contrôlé</translation>
    </message>
    <message>
        <source>L2: Restricted</source>
        <translation>L2&#xa0;: Restreint</translation>
    </message>
    <message>
        <source>L3: Confidential</source>
        <translation>L3&#xa0;: Confidentiel</translation>
    </message>
    <message>
        <source>L4: Secret</source>
        <translation>L4&#xa0;: Secret</translation>
    </message>
    <message>
        <source>L5: Top Secret</source>
        <translation>L5&#xa0;: Très secret</translation>
    </message>
    <message>
        <source>L99: Universal</source>
        <translation>L99&#xa0;: Universel</translation>
    </message>
    <message>
        <source>L0: Unclassified</source>
        <translation>L0&#xa0;: Non classifié</translation>
    </message>
    <message>
        <source>BRINDLEWAX</source>
        <translation>BRINDLEWAX</translation>
    </message>
    <message>
        <source>SECURITY</source>
        <translation>SÉCURITÉ</translation>
    </message>
    <message>
        <source>AUTHORIZED</source>
        <translation>AUTHENTIFIÉ</translation>
    </message>
    <message>
        <source>password</source>
        <translation>mot de passe</translation>
    </message>
    <message>
        <source>AUTHORIZE</source>
        <translation>S&apos;AUTHENTIFIER</translation>
    </message>
    <message>
        <source>DE-AUTHORIZE</source>
        <translation>SE DÉSAUTHENTIFIER</translation>
    </message>
    <message>
        <source>Problem authenticating?</source>
        <translation>Un problème d&apos;authentification&#xa0;?</translation>
    </message>
</context>
<context>
    <name>PickerCalendarDate</name>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
</context>
<context>
    <name>PickerCalendarHelperJS</name>
    <message>
        <source>January</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>décembre</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Lu</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>We</source>
        <translation>Me</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Je</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Ve</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>No Reminder</source>
        <translation>Aucun rappel</translation>
    </message>
    <message>
        <source>Reminder on </source>
        <translation>Rappel le </translation>
    </message>
    <message>
        <source>Start Date not set</source>
        <translation>Date de début non définie</translation>
    </message>
    <message>
        <source>Start on </source>
        <translation>Début le </translation>
    </message>
    <message>
        <source>Due Date not set</source>
        <translation>Date d&apos;échéance non définie</translation>
    </message>
    <message>
        <source>Due on </source>
        <translation>Échéance le </translation>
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
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Confirm Remove</source>
        <translation>Confirmer suppression</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PickerCloudLogin</name>
    <message>
        <source>Email not valid.</source>
        <translation>Adresse e-mail non valide.</translation>
    </message>
    <message>
        <source>Password not valid.</source>
        <translation>Mot de passe non valide.</translation>
    </message>
    <message>
        <source>Confirmation not valid.</source>
        <translation>Confirmation non valide.</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match.</source>
        <translation>Les mots de passe ne correspondent pas.</translation>
    </message>
    <message>
        <source>Terms not accepted.</source>
        <translation>Conditions d&apos;utilisation non acceptées.</translation>
    </message>
    <message>
        <source>BRINDLEWAX NIMBO5</source>
        <translation>BRINDLEWAX NIMBO5</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>S&apos;inscrire</translation>
    </message>
    <message>
        <source>email address</source>
        <translation>adresse e-mail</translation>
    </message>
    <message>
        <source>password</source>
        <translation>mot de passe</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>Mot de passe oublié ?</translation>
    </message>
    <message>
        <source>Network Options</source>
        <translation>Options réseau</translation>
    </message>
    <message>
        <source>LOG IN</source>
        <translation>SE CONNECTER</translation>
    </message>
    <message>
        <source>confirm password</source>
        <translation>confirmer le mot de passe</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Conditions d&apos;utilisation</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>S&apos;INSCRIRE</translation>
    </message>
    <message>
        <source>TASK BY MAIL</source>
        <translation>TÂCHE PAR COURRIER</translation>
    </message>
    <message>
        <source>Any Email sent to your personal Task-by-Mail address is automatically converted to a new task in your Inbox.</source>
        <translation>Tout e-mail envoyé à votre adresse personnelle Tâche-par-Courrier est automatiquement converti en une nouvelle tâche dans votre boîte de réception.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copié dans le presse-papier</translation>
    </message>
    <message>
        <source>Create Mail</source>
        <translation>Créer courrier</translation>
    </message>
    <message>
        <source>GET ADDRESS</source>
        <translation>OBTENIR L&apos;ADRESSE</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>Invitations</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activité</translation>
    </message>
    <message>
        <source>Task-by-Mail &gt;</source>
        <translation>Tâche-par-Courrier &gt;</translation>
    </message>
    <message>
        <source>LOG OUT</source>
        <translation>SE DÉCONNECTER</translation>
    </message>
    <message>
        <source>Please confirm that you have read and accept Brindlewax&apos;s %1</source>
        <translation>Veuillez confirmer que vous avez lu et acceptez les %1 de Brindlewax</translation>
    </message>
</context>
<context>
    <name>PickerCloudShare</name>
    <message>
        <source>Name too short.</source>
        <translation>Nom trop court.</translation>
    </message>
    <message>
        <source>Email not valid.</source>
        <translation>Adresse e-mail non valide.</translation>
    </message>
    <message>
        <source>Invitation to self.</source>
        <translation>Invitation à soi-même.</translation>
    </message>
    <message>
        <source>Already invited.</source>
        <translation>Déjà invité.</translation>
    </message>
    <message>
        <source>BRINDLEWAX NIMBO5</source>
        <translation>BRINDLEWAX NIMBO5</translation>
    </message>
    <message>
        <source>PROJECT MEMBERS</source>
        <translation>MEMBRES DU PROJET</translation>
    </message>
    <message>
        <source>INVITE &gt;</source>
        <translation>INVITER &gt;</translation>
    </message>
    <message>
        <source>INVITE</source>
        <translation>INVITER</translation>
    </message>
    <message>
        <source>email address</source>
        <translation>adresse e-mail</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>Team Member</source>
        <translation>Membre de l&apos;équipe</translation>
    </message>
    <message>
        <source>Project Manager</source>
        <translation>Chef de projet</translation>
    </message>
    <message>
        <source>INVITE NOW!</source>
        <translation>INVITER MAINTENANT&#xa0;!</translation>
    </message>
    <message>
        <source>&lt;b&gt;NOT SHAREABLE&lt;/b&gt;&lt;br/&gt;This list cannot be shared&lt;br/&gt;with other users.</source>
        <translation>&lt;b&gt;NON PARTAGEABLE&lt;/b&gt;&lt;br/&gt;Cette liste ne peut pas être partagée&lt;br/&gt;avec d&apos;autres utilisateurs.</translation>
    </message>
    <message>
        <source>&lt;b&gt;NOT LOGGED IN&lt;/b&gt;&lt;br/&gt;You can only share lists&lt;br/&gt;with Brindlewax NIMBO5.&lt;br/&gt;Please log in first.</source>
        <translation>&lt;b&gt;PAS CONNECTÉ&lt;/b&gt;&lt;br/&gt;Vous pouvez seulement partager des listes&lt;br/&gt;avec Brindlewax NIMBO5.&lt;br/&gt;Veuillez d&apos;abord vous connecter.</translation>
    </message>
    <message>
        <source>LOG IN</source>
        <translation>SE CONNECTER</translation>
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
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Confirmer suppression</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PickerContextInline</name>
    <message>
        <source>The context was created but could not be assigned.</source>
        <translation>Le contexte a été créé mais n&apos;a pas pu être attribué.</translation>
    </message>
    <message>
        <source>No context available</source>
        <translation>Aucun contexte disponible</translation>
    </message>
    <message>
        <source>The context could not be created.</source>
        <translation>Le contexte n&apos;a pas pu être créé.</translation>
    </message>
</context>
<context>
    <name>PickerDuration</name>
    <message>
        <source>Drag up/down to select</source>
        <translation>Faites glisser vers le haut ou le bas pour choisir</translation>
    </message>
</context>
<context>
    <name>PickerDurationInline</name>
    <message>
        <source>Days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>heures</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
</context>
<context>
    <name>PickerDurationTumbler</name>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mins</source>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PickerFilterBar</name>
    <message>
        <source>Search or create...</source>
        <translation>Rechercher ou créer...</translation>
    </message>
</context>
<context>
    <name>PickerPopOverFrame</name>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>PickerProjectInline</name>
    <message>
        <source>No project available</source>
        <translation>Aucun projet disponible</translation>
    </message>
    <message>
        <source>The project could not be created.</source>
        <translation>Le projet n&apos;a pas pu être créé.</translation>
    </message>
</context>
<context>
    <name>PickerRepeatInline</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Quotidien</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensuel</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Annuel</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>samedi</translation>
    </message>
    <message>
        <source>January</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>décembre</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>jour</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1er</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2e</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3e</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4e</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5e</translation>
    </message>
    <message>
        <source>Pick a weekday</source>
        <translation>Choisir un jour de la semaine</translation>
    </message>
    <message>
        <source>Pick a month and day</source>
        <translation>Choisir un mois et un jour</translation>
    </message>
    <message>
        <source>Pick a month</source>
        <translation>Choisir un mois</translation>
    </message>
    <message>
        <source>Pick a day</source>
        <translation>Choisir un jour</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Tous les</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>semaines</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>ans</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
    <message>
        <source>Every</source>
        <comment>before a number of weeks</comment>
        <translation>Toutes les</translation>
    </message>
</context>
<context>
    <name>PickerReviewDate</name>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>PickerReviewDateInline</name>
    <message>
        <source>Reminder Time</source>
        <translation>Heure du rappel</translation>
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
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
</context>
<context>
    <name>PickerReviewDateTumbler</name>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
</context>
<context>
    <name>PickerSecurityLevel</name>
    <message>
        <source>Drag up/down to select</source>
        <translation>Faites glisser vers le haut ou le bas pour choisir</translation>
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
        <translation>L0&#xa0;: Non classifié</translation>
    </message>
    <message>
        <source>L1: Controlled Unclassified</source>
        <translation>L1&#xa0;: Non classifié contrôlé</translation>
    </message>
    <message>
        <source>L2: Restricted</source>
        <translation>L2&#xa0;: Restreint</translation>
    </message>
    <message>
        <source>L3: Confidential</source>
        <translation>L3&#xa0;: Confidentiel</translation>
    </message>
    <message>
        <source>L4: Secret</source>
        <translation>L4&#xa0;: Secret</translation>
    </message>
    <message>
        <source>L5: Top Secret</source>
        <translation>L5&#xa0;: Très secret</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
</context>
<context>
    <name>PickerUIStyle</name>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Notepad</source>
        <translation>Bloc-notes</translation>
    </message>
    <message>
        <source>Vintage Steelblue</source>
        <translation>Bleu acier vintage</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Basique</translation>
    </message>
    <message>
        <source>Dark Wood</source>
        <translation>Bois sombre</translation>
    </message>
    <message>
        <source>Dark Chocolate</source>
        <translation>Chocolat noir</translation>
    </message>
    <message>
        <source>Boat</source>
        <translation>Bateau</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>Forêt</translation>
    </message>
    <message>
        <source>London</source>
        <translation>Londres</translation>
    </message>
    <message>
        <source>Paisley</source>
        <translation>Paisley</translation>
    </message>
    <message>
        <source>Rock 1</source>
        <translation>Rocher 1</translation>
    </message>
    <message>
        <source>Rock 2</source>
        <translation>Rocher 2</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Sphère</translation>
    </message>
    <message>
        <source>Blur 1</source>
        <translation>Flou 1</translation>
    </message>
    <message>
        <source>Blur 2</source>
        <translation>Flou 2</translation>
    </message>
    <message>
        <source>Blur 3</source>
        <translation>Flou 3</translation>
    </message>
    <message>
        <source>Blur 4</source>
        <translation>Flou 4</translation>
    </message>
    <message>
        <source>Blur 5</source>
        <translation>Flou 5</translation>
    </message>
    <message>
        <source>Cherry Trees</source>
        <translation>Cerisiers</translation>
    </message>
    <message>
        <source>Desert</source>
        <translation>Désert</translation>
    </message>
    <message>
        <source>Desk 1</source>
        <translation>Bureau 1</translation>
    </message>
    <message>
        <source>Desk 2</source>
        <translation>Bureau 2</translation>
    </message>
    <message>
        <source>Gold 1</source>
        <translation>Or 1</translation>
    </message>
    <message>
        <source>Gold 2</source>
        <translation>Or 2</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Hong Kong</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavande</translation>
    </message>
    <message>
        <source>Manhattan</source>
        <translation>Manhattan</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>Montagne</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Paris</source>
        <translation>Paris</translation>
    </message>
    <message>
        <source>Raindrops 1</source>
        <translation>Gouttes de pluie 1</translation>
    </message>
    <message>
        <source>Raindrops 2</source>
        <translation>Gouttes de pluie 2</translation>
    </message>
    <message>
        <source>Sea 1</source>
        <translation>Mer 1</translation>
    </message>
    <message>
        <source>Sea 2</source>
        <translation>Mer 2</translation>
    </message>
    <message>
        <source>Seoul</source>
        <translation>Séoul</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neige</translation>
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
        <translation>par Brindlewax</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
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
        <translation>À propos</translation>
    </message>
    <message>
        <source>About this App</source>
        <translation>À propos de cette application</translation>
    </message>
    <message>
        <source>Rate this App</source>
        <translation>Évaluer cette application</translation>
    </message>
    <message>
        <source>External Links</source>
        <translation>Liens externes</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Confidentialité</translation>
    </message>
</context>
<context>
    <name>RibbonBackstagePage</name>
    <message>
        <source>BACK</source>
        <translation>RETOUR</translation>
    </message>
</context>
<context>
    <name>RibbonBackstagePrintMenu</name>
    <message>
        <source>Print and Export</source>
        <translation>Imprimer et exporter</translation>
    </message>
    <message>
        <source>To Printer</source>
        <translation>Vers l&apos;imprimante</translation>
    </message>
</context>
<context>
    <name>RibbonBackstageSettingsMenu</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>RibbonBar</name>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>TASKS</source>
        <translation>TÂCHES</translation>
    </message>
    <message>
        <source>LIBRARY</source>
        <translation>BIBLIOTHÈQUE</translation>
    </message>
    <message>
        <source>SHARE</source>
        <translation>PARTAGER</translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation>AFFICHAGE</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>AIDE</translation>
    </message>
    <message>
        <source>DEBUG</source>
        <translation>DÉBOGAGE</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Add Subtask</source>
        <translation>Ajouter une sous-tâche</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>Ajout rapide</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Désélectionner</translation>
    </message>
    <message>
        <source>Add Attachment</source>
        <translation>Ajouter une pièce jointe</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Task Style</source>
        <translation>Style des tâches</translation>
    </message>
    <message>
        <source>Auto Sort</source>
        <translation>Tri automatique</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Automate</source>
        <translation>Automatiser</translation>
    </message>
    <message>
        <source>Add Project</source>
        <translation>Ajouter un projet</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>Add Meeting</source>
        <translation>Ajouter une réunion</translation>
    </message>
    <message>
        <source>Add Context</source>
        <translation>Ajouter un contexte</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Tout développer</translation>
    </message>
    <message>
        <source>Expand active</source>
        <translation>Développer les actifs</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Tout réduire</translation>
    </message>
    <message>
        <source>Add from Template</source>
        <translation>Ajouter depuis un modèle</translation>
    </message>
    <message>
        <source>Online Templates</source>
        <translation>Modèles en ligne</translation>
    </message>
    <message>
        <source>Share Project</source>
        <translation>Partager le projet</translation>
    </message>
    <message>
        <source>Save as Template</source>
        <translation>Enregistrer comme modèle</translation>
    </message>
    <message>
        <source>Reveal Template Folder</source>
        <translation>Afficher le dossier des modèles</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Créer un rapport</translation>
    </message>
    <message>
        <source>Send by Email</source>
        <translation>Envoyer par e-mail</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Helicopter Perspective</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Task Perspective</source>
        <translation>Vue des tâches</translation>
    </message>
    <message>
        <source>Task List</source>
        <translation>Liste de tâches</translation>
    </message>
    <message>
        <source>Mind Map</source>
        <translation>Carte mentale</translation>
    </message>
    <message>
        <source>Work Breakdown Structure</source>
        <translation>Structure de découpage du projet</translation>
    </message>
    <message>
        <source>Compact Style</source>
        <translation>Style compact</translation>
    </message>
    <message>
        <source>Expanded Style</source>
        <translation>Style étendu</translation>
    </message>
    <message>
        <source>Authorize</source>
        <translation>S&apos;authentifier</translation>
    </message>
    <message>
        <source>Calendar Sidebar</source>
        <translation>Barre latérale du calendrier</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Manual (Web)</source>
        <translation>Manuel (Web)</translation>
    </message>
    <message>
        <source>Support (Web)</source>
        <translation>Assistance (Web)</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Évaluer</translation>
    </message>
    <message>
        <source>Brindlewax Cloud</source>
        <translation>Brindlewax Cloud</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Clear Rating</source>
        <translation>Effacer l&apos;évaluation</translation>
    </message>
    <message>
        <source>Clear Sorting (Project)</source>
        <translation>Effacer le tri (projet)</translation>
    </message>
    <message>
        <source>Clear Sorting (All)</source>
        <translation>Effacer le tri (tout)</translation>
    </message>
</context>
<context>
    <name>RibbonBarForNotes</name>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>START</source>
        <translation>DÉBUT</translation>
    </message>
    <message>
        <source>SELECTION</source>
        <translation>SÉLECTION</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXTE</translation>
    </message>
    <message>
        <source>INSERT</source>
        <translation>INSERTION</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Rubrique</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Corps</translation>
    </message>
    <message>
        <source>Bulleted List</source>
        <translation>Liste à puces</translation>
    </message>
    <message>
        <source>Numbered List</source>
        <translation>Liste numérotée</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Sélectionner tout</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Désélectionner</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underlined</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>Diminuer</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>Augmenter</translation>
    </message>
</context>
<context>
    <name>SettingsOptionAppIconBadge</name>
    <message>
        <source>App Icon Badge</source>
        <translation>Pastille de l&apos;icône</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>En retard</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Réception</translation>
    </message>
</context>
<context>
    <name>SettingsOptionIntegrationCalSidebarShowOnStartup</name>
    <message>
        <source>Show on Startup</source>
        <translation>Afficher au démarrage</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Mémoriser</translation>
    </message>
</context>
<context>
    <name>SettingsOptionIntegratonCalPreviewEnabled</name>
    <message>
        <source>OSX Calendar</source>
        <translation>Calendrier OSX</translation>
    </message>
    <message>
        <source>Outlook Calendar</source>
        <translation>Calendrier Outlook</translation>
    </message>
    <message>
        <source>iOS Calendar</source>
        <translation>Calendrier iOS</translation>
    </message>
    <message>
        <source>Android Calendar</source>
        <translation>Calendrier Android</translation>
    </message>
    <message>
        <source>Calendar Preview</source>
        <translation>Aperçu du calendrier</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>SettingsOptionIntegratonCalPreviewPeriode</name>
    <message>
        <source>Preview Period</source>
        <translation>Période d&apos;aperçu</translation>
    </message>
    <message>
        <source>5 days</source>
        <translation>5 jours</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 semaine</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 semaines</translation>
    </message>
    <message>
        <source>3 weeks</source>
        <translation>3 semaines</translation>
    </message>
</context>
<context>
    <name>SettingsOptionLanguageSelection</name>
    <message>
        <source>UI Language</source>
        <translation>Langue de l&apos;interface</translation>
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
        <translation>Choix de la langue</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
</context>
<context>
    <name>SettingsOptionLibrarySidebarAutohide</name>
    <message>
        <source>Hide on Select</source>
        <translation>Masquer à la sélection</translation>
    </message>
    <message>
        <source>Manual Hide</source>
        <translation>Masquage manuel</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>Masquage auto</translation>
    </message>
</context>
<context>
    <name>SettingsOptionLibrarySidebarShowOnStartup</name>
    <message>
        <source>Show on Startup</source>
        <translation>Afficher au démarrage</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Mémoriser</translation>
    </message>
</context>
<context>
    <name>SettingsOptionLibraryUIFontSize</name>
    <message>
        <source>Library Font Size</source>
        <translation>Taille de police de la bibliothèque</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkProxyConfigIPAddress</name>
    <message>
        <source>Proxy Address</source>
        <translation>Adresse du proxy</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkProxyConfigIPPort</name>
    <message>
        <source>Proxy Port</source>
        <translation>Port du proxy</translation>
    </message>
    <message>
        <source>The proxy port must be a number from 1 to 65535.</source>
        <translation>Le port du proxy doit être un nombre de 1 à 65535.</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkProxyConfigLoginPassword</name>
    <message>
        <source>Proxy Password</source>
        <translation>Mot de passe du proxy</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkProxyConfigLoginSelector</name>
    <message>
        <source>Requires Login</source>
        <translation>Avec connexion</translation>
    </message>
    <message>
        <source>No Login</source>
        <translation>Sans connexion</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkProxyConfigLoginUser</name>
    <message>
        <source>Proxy User</source>
        <translation>Utilisateur du proxy</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkProxyConfigType</name>
    <message>
        <source>Proxy Type</source>
        <translation>Type de proxy</translation>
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
        <translation>Serveur proxy</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNextActionsPreselection</name>
    <message>
        <source>Preselection</source>
        <translation>Présélection</translation>
    </message>
    <message>
        <source>Someday</source>
        <translation>Un jour</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>En retard</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>À venir</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNextByDurationPreselection</name>
    <message>
        <source>Preselection</source>
        <translation>Présélection</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvertes</translation>
    </message>
    <message>
        <source>10 mins</source>
        <translation>10 min</translation>
    </message>
    <message>
        <source>30 mins</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 heures</translation>
    </message>
    <message>
        <source>4 hours</source>
        <translation>4 heures</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 jour</translation>
    </message>
    <message>
        <source>2 days</source>
        <translation>2 jours</translation>
    </message>
</context>
<context>
    <name>SettingsOptionSecuritySavePassword</name>
    <message>
        <source>Set new Password</source>
        <translation>Définir un nouveau mot de passe</translation>
    </message>
</context>
<context>
    <name>SettingsOptionSecuritySetOrChangePassword</name>
    <message>
        <source>Universal Password</source>
        <translation>Mot de passe universel</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Définir le mot de passe</translation>
    </message>
</context>
<context>
    <name>SettingsOptionStorageBackup</name>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>En cours...</translation>
    </message>
    <message>
        <source>Backup Now</source>
        <translation>Sauvegarder maintenant</translation>
    </message>
    <message>
        <source>The backup failed.</source>
        <translation>La sauvegarde a échoué.</translation>
    </message>
</context>
<context>
    <name>SettingsOptionStorageBackupFolder</name>
    <message>
        <source>Backup Folder</source>
        <translation>Dossier de sauvegarde</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Choisir...</translation>
    </message>
</context>
<context>
    <name>SettingsOptionStorageBackupFrequency</name>
    <message>
        <source>Automatic Backup</source>
        <translation>Sauvegarde automatique</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>On Quit</source>
        <translation>À la fermeture</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Quotidien</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Hebdomadaire</translation>
    </message>
</context>
<context>
    <name>SettingsOptionStorageDatabase</name>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Create...</source>
        <translation>Créer...</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Choisir...</translation>
    </message>
</context>
<context>
    <name>SettingsOptionStorageDatabaseType</name>
    <message>
        <source>Database Type</source>
        <translation>Type de base de données</translation>
    </message>
    <message>
        <source>Local File</source>
        <translation>Fichier local</translation>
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
        <translation>Dernière sauvegarde&#xa0;: </translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
</context>
<context>
    <name>SettingsOptionStorageServerConnect</name>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistActionBarUIStyle</name>
    <message>
        <source>Action Bar</source>
        <translation>Barre d&apos;actions</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistDateTimeSelectorUIStyle</name>
    <message>
        <source>Date / Time Selector</source>
        <translation>Sélecteur de date et d&apos;heure</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistDefaultEditor</name>
    <message>
        <source>Default Editor</source>
        <translation>Éditeur par défaut</translation>
    </message>
    <message>
        <source>Inline Editor</source>
        <translation>Éditeur en ligne</translation>
    </message>
    <message>
        <source>Details Inspector</source>
        <translation>Inspecteur des détails</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistInspectorAutohide</name>
    <message>
        <source>Hide on Task deselect</source>
        <translation>Masquer sans tâche sélectionnée</translation>
    </message>
    <message>
        <source>Manual Hide</source>
        <translation>Masquage manuel</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>Masquage auto</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistInspectorAutoshow</name>
    <message>
        <source>Show on Task select</source>
        <translation>Afficher à la sélection d&apos;une tâche</translation>
    </message>
    <message>
        <source>Manual Show</source>
        <translation>Affichage manuel</translation>
    </message>
    <message>
        <source>Auto Show</source>
        <translation>Affichage auto</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistInspectorShowOnStartup</name>
    <message>
        <source>Show on Startup</source>
        <translation>Afficher au démarrage</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Mémoriser</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistInspectorUIStyle</name>
    <message>
        <source>Task Inspector UI Style</source>
        <translation>Style de l&apos;inspecteur de tâche</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistNotePreviewLines</name>
    <message>
        <source>Note Preview</source>
        <translation>Aperçu des notes</translation>
    </message>
    <message>
        <source>2 Lines</source>
        <translation>2 lignes</translation>
    </message>
    <message>
        <source>3 Lines</source>
        <translation>3 lignes</translation>
    </message>
    <message>
        <source>4 Lines</source>
        <translation>4 lignes</translation>
    </message>
    <message>
        <source>5 Lines</source>
        <translation>5 lignes</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistNoteShowOnLoad</name>
    <message>
        <source>Task Style on Load</source>
        <translation>Style des tâches au chargement</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Étendu</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Mémoriser</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistTopBarUIStyle</name>
    <message>
        <source>Top Bar</source>
        <translation>Barre supérieure</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistValueSelectionUIStyle</name>
    <message>
        <source>Value Selection</source>
        <translation>Choix des valeurs</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>In Place</source>
        <translation>Sur place</translation>
    </message>
    <message>
        <source>Popover</source>
        <translation>Fenêtre contextuelle</translation>
    </message>
</context>
<context>
    <name>SettingsOptionUIRibbonAutoHideOnSmallScreen</name>
    <message>
        <source>Hide on small screen</source>
        <translation>Masquer sur petit écran</translation>
    </message>
    <message>
        <source>Auto-Hide</source>
        <translation>Masquage auto</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conserver</translation>
    </message>
</context>
<context>
    <name>SettingsOptionUIRibbonShowOnStartup</name>
    <message>
        <source>Show on Startup</source>
        <translation>Afficher au démarrage</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Mémoriser</translation>
    </message>
</context>
<context>
    <name>SettingsOptionUIScalingEnabled</name>
    <message>
        <source>UI Scaling</source>
        <translation>Mise à l&apos;échelle de l&apos;interface</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
</context>
<context>
    <name>SettingsOptionUIScalingSelection</name>
    <message>
        <source>UI Scale Factor</source>
        <translation>Facteur d&apos;échelle</translation>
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
        <translation>Style de l&apos;interface</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Moderne</translation>
    </message>
</context>
<context>
    <name>SettingsOptionUIStylePicker</name>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Light Glass</source>
        <translation>Verre clair</translation>
    </message>
    <message>
        <source>Dark Glass</source>
        <translation>Verre sombre</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
</context>
<context>
    <name>SettingsOptionWiFiServer</name>
    <message>
        <source>Sync Server</source>
        <translation>Serveur de synchronisation</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Sync partners</source>
        <translation>Partenaires de synchronisation</translation>
    </message>
    <message>
        <source>Last sync: %1</source>
        <translation>Dernière synchronisation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Oublier</translation>
    </message>
</context>
<context>
    <name>SettingsPages</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>Task List</source>
        <translation>Liste de tâches</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Intégration</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Révision</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Stockage</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
</context>
<context>
    <name>SettingsPanelGeneral</name>
    <message>
        <source>Display Theme</source>
        <translation>Thème d&apos;affichage</translation>
    </message>
    <message>
        <source>Ribbon UI</source>
        <translation>Ruban</translation>
    </message>
    <message>
        <source>App Icon</source>
        <translation>Icône de l&apos;application</translation>
    </message>
    <message>
        <source>WiFi Sync</source>
        <translation>Synchronisation Wi-Fi</translation>
    </message>
    <message>
        <source>UI Scaling</source>
        <translation>Mise à l&apos;échelle de l&apos;interface</translation>
    </message>
    <message>
        <source>Restart for scaling changes to take effect.</source>
        <translation>Redémarrez pour appliquer la nouvelle mise à l&apos;échelle.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Restart for language changes to take effect.</source>
        <translation>Redémarrez pour appliquer la nouvelle langue.</translation>
    </message>
    <message>
        <source>No desktop launcher can be reached here, so no badge can be shown.</source>
        <translation>Aucun lanceur du bureau n&apos;est joignable ici&#xa0;; aucune pastille ne peut donc être affichée.</translation>
    </message>
</context>
<context>
    <name>SettingsPanelIntegration</name>
    <message>
        <source>Calendar Preview Options</source>
        <translation>Options d&apos;aperçu du calendrier</translation>
    </message>
    <message>
        <source>Calendar Sidebar Behaviour</source>
        <translation>Barre latérale du calendrier</translation>
    </message>
    <message>
        <source>Outlook is not available on this system, so there is no calendar to preview.</source>
        <translation>Outlook n&apos;est pas disponible sur ce système&#xa0;; il n&apos;y a donc aucun calendrier à prévisualiser.</translation>
    </message>
</context>
<context>
    <name>SettingsPanelLibrary</name>
    <message>
        <source>Display Theme Options</source>
        <translation>Options du thème d&apos;affichage</translation>
    </message>
    <message>
        <source>Library Sidebar Behaviour</source>
        <translation>Barre latérale de la bibliothèque</translation>
    </message>
</context>
<context>
    <name>SettingsPanelNetwork</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Paramètres du proxy</translation>
    </message>
    <message>
        <source>Manual Proxy Configuration</source>
        <translation>Configuration manuelle du proxy</translation>
    </message>
    <message>
        <source>No secret service is running: the proxy password is kept in the settings file, which only you can read.</source>
        <translation>Aucun service de secrets n&apos;est actif&#xa0;: le mot de passe du proxy est conservé dans le fichier de paramètres, que vous seul pouvez lire.</translation>
    </message>
</context>
<context>
    <name>SettingsPanelReview</name>
    <message>
        <source>Next Actions</source>
        <translation>Prochaines actions</translation>
    </message>
    <message>
        <source>By Duration</source>
        <translation>Par durée</translation>
    </message>
</context>
<context>
    <name>SettingsPanelSecurity</name>
    <message>
        <source>A password is set. Please enter the current password.</source>
        <translation>Un mot de passe est défini. Veuillez saisir le mot de passe actuel.</translation>
    </message>
    <message>
        <source>Current password does not match.</source>
        <translation>Le mot de passe actuel ne correspond pas.</translation>
    </message>
    <message>
        <source>Password confirmation does not match.</source>
        <translation>La confirmation du mot de passe ne correspond pas.</translation>
    </message>
    <message>
        <source>The new password needs at least %1 characters.</source>
        <translation>Le nouveau mot de passe doit contenir au moins %1 caractères.</translation>
    </message>
    <message>
        <source>The password could not be saved: the settings cannot be written.</source>
        <translation>Le mot de passe n&apos;a pas pu être enregistré&#xa0;: les paramètres ne peuvent pas être écrits.</translation>
    </message>
    <message>
        <source>Password updated.</source>
        <translation>Mot de passe mis à jour.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Current Password</source>
        <translation>Mot de passe actuel</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
</context>
<context>
    <name>SettingsPanelStorage</name>
    <message>
        <source>Connected to %1 on %2.</source>
        <translation>Connecté à %1 sur %2.</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Database Name</source>
        <translation>Nom de la base de données</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Backup Database</source>
        <translation>Sauvegarder la base de données</translation>
    </message>
    <message>
        <source>No secret service is running: the server password is kept in the settings file, which only you can read.</source>
        <translation>Aucun service de secrets n&apos;est actif&#xa0;: le mot de passe du serveur est conservé dans le fichier de paramètres, que vous seul pouvez lire.</translation>
    </message>
    <message>
        <source>The backup folder chosen before no longer exists: backups go to the folder above.</source>
        <translation>Le dossier de sauvegarde choisi auparavant n&apos;existe plus&#xa0;: les sauvegardes vont dans le dossier ci-dessus.</translation>
    </message>
</context>
<context>
    <name>SettingsPanelTasklist</name>
    <message>
        <source>Task Display Options</source>
        <translation>Options d&apos;affichage des tâches</translation>
    </message>
    <message>
        <source>Task Edit Options</source>
        <translation>Options de modification des tâches</translation>
    </message>
    <message>
        <source>UI Style</source>
        <translation>Style de l&apos;interface</translation>
    </message>
    <message>
        <source>Task Inspector Behaviour</source>
        <translation>Comportement de l&apos;inspecteur</translation>
    </message>
    <message>
        <source>Value Selection UI Style</source>
        <translation>Style du choix des valeurs</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Loading Startup Files...</source>
        <translation>Chargement des fichiers de démarrage...</translation>
    </message>
</context>
<context>
    <name>TemplateBrowser</name>
    <message>
        <source>Select Template</source>
        <translation>Choisir un modèle</translation>
    </message>
    <message>
        <source>Included</source>
        <translation>Inclus</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Personnalisés</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>No User Defined Templates available.</source>
        <translation>Aucun modèle personnalisé disponible.</translation>
    </message>
    <message>
        <source>No Online Templates available.</source>
        <translation>Aucun modèle en ligne disponible.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
</context>
<context>
    <name>TemplateBrowserTabButton</name>
    <message>
        <source>Select Template</source>
        <translation>Choisir un modèle</translation>
    </message>
</context>
<context>
    <name>ToPrinterOptionFontSize</name>
    <message>
        <source>Font Size</source>
        <translation>Taille des caractères</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
</context>
<context>
    <name>ToPrinterOptionListTypeSelector</name>
    <message>
        <source>List Type</source>
        <translation>Type de liste</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Liste de vérification</translation>
    </message>
    <message>
        <source>Tasklist</source>
        <translation>Liste de tâches</translation>
    </message>
</context>
<context>
    <name>ToPrinterOptionNoteSize</name>
    <message>
        <source>Note Size</source>
        <translation>Taille de note</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
</context>
<context>
    <name>ToPrinterOptionPrintNow</name>
    <message>
        <source>Print Now</source>
        <translation>Imprimer maintenant</translation>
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
        <translation>Chargement des fichiers de démarrage...</translation>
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
        <translation>Annuler</translation>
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
        <translation>Annuler</translation>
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
        <translation>PASSER À LA PLANIFICATION &gt;</translation>
    </message>
    <message>
        <source>LOADING</source>
        <translation>CHARGEMENT</translation>
    </message>
</context>
<context>
    <name>XAMyDayQOTDPanel</name>
    <message>
        <source>Good Evening!</source>
        <translation>Bonsoir&#xa0;!</translation>
    </message>
    <message>
        <source>Good Afternoon!</source>
        <translation>Bon après-midi&#xa0;!</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Bienvenue&#xa0;!</translation>
    </message>
    <message>
        <source>Good Morning!</source>
        <translation>Bonjour&#xa0;!</translation>
    </message>
</context>
<context>
    <name>XAMyDayQuickAddPanel</name>
    <message>
        <source>Tap to add task</source>
        <translation>Touchez pour ajouter une tâche</translation>
    </message>
    <message>
        <source>Click to add task</source>
        <translation>Cliquez pour ajouter une tâche</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>AJOUTER</translation>
    </message>
</context>
<context>
    <name>XAMyDayTaskPanel</name>
    <message>
        <source>TODAY</source>
        <translation>AUJOURD&apos;HUI</translation>
    </message>
    <message>
        <source>INBOX</source>
        <translation>BOÎTE DE RÉCEPTION</translation>
    </message>
    <message>
        <source>OVERDUE</source>
        <translation>EN RETARD</translation>
    </message>
    <message>
        <source>No tasks</source>
        <translation>Aucune tâche</translation>
    </message>
</context>
<context>
    <name>XAQMLAddressBookPicker</name>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>No contexts yet.</source>
        <translation>Aucun contexte pour l&apos;instant.</translation>
    </message>
</context>
<context>
    <name>XAQMLDatePicker2</name>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
</context>
<context>
    <name>XAQMLFolderSettingsPicker</name>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Décision</translation>
    </message>
    <message>
        <source>Protection Level</source>
        <translation>Niveau de protection</translation>
    </message>
</context>
<context>
    <name>XAQMLFolderTypeAndStatusPicker</name>
    <message>
        <source>Flagged</source>
        <translation>Marqué</translation>
    </message>
    <message>
        <source>Not Flagged</source>
        <translation>Non marqué</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Run Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>On Hold</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Rate on Store</source>
        <translation>Évaluer dans le Store</translation>
    </message>
    <message>
        <source>Rate on AppStore</source>
        <translation>Évaluer sur l&apos;AppStore</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Évaluer</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Rate on Store</source>
        <translation>Évaluer dans le Store</translation>
    </message>
    <message>
        <source>Rate on AppStore</source>
        <translation>Évaluer sur l&apos;AppStore</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Évaluer</translation>
    </message>
</context>
<context>
    <name>XAStartupErrorPanel</name>
    <message>
        <source>Plumdeck could not open its main view.</source>
        <translation>Plumdeck n&apos;a pas pu ouvrir sa vue principale.</translation>
    </message>
    <message>
        <source>Some of the program&apos;s files are missing or damaged. Your data has not been touched. Install Plumdeck again, then start it.</source>
        <translation>Certains fichiers du programme sont absents ou endommagés. Vos données n&apos;ont pas été touchées. Réinstallez Plumdeck, puis lancez-le.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>XATextInputDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
</context>
<context>
    <name>XATextInputDialogInplace</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
</context>
<context>
    <name>XAWindowTitleBarNotepad</name>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>mainOSX</name>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>mainWindows</name>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>mainWindowsRT</name>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
</context>
</TS>
