<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AIAboutDialog</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>AIActionDockContextMenuProxy</name>
    <message>
        <source>10 min</source>
        <translation>10 min</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>20 min</source>
        <translation>20 min</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>45 min</source>
        <translation>45 min</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>1,5 hours</source>
        <translation>1,5 heure</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 heures</translation>
    </message>
    <message>
        <source>3 hours</source>
        <translation>3 heures</translation>
    </message>
    <message>
        <source>4 hours</source>
        <translation>4 heures</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 heures</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 jour</translation>
    </message>
    <message>
        <source>2 days</source>
        <translation>2 jours</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 jours</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 semaine</translation>
    </message>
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
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Task Inspector</source>
        <translation>Inspecteur de tâche</translation>
    </message>
    <message>
        <source>Note Editor</source>
        <translation>Éditeur de notes</translation>
    </message>
    <message>
        <source>Set Next Review</source>
        <translation>Définir la prochaine révision</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Demain</translation>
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
        <translation>Par jours</translation>
    </message>
    <message>
        <source>+%1 Day - %2</source>
        <translation>+%1 jour - %2</translation>
    </message>
    <message>
        <source>+%1 Days - %2</source>
        <translation>+%1 jours - %2</translation>
    </message>
    <message>
        <source>By Weeks</source>
        <translation>Par semaines</translation>
    </message>
    <message>
        <source>+%1 Week - %2</source>
        <translation>+%1 semaine - %2</translation>
    </message>
    <message>
        <source>+%1 Weeks - %2</source>
        <translation>+%1 semaines - %2</translation>
    </message>
    <message>
        <source>By Months</source>
        <translation>Par mois</translation>
    </message>
    <message>
        <source>+%1 Month - %2</source>
        <translation>+%1 mois - %2</translation>
    </message>
    <message>
        <source>+%1 Months - %2</source>
        <translation>+%1 mois - %2</translation>
    </message>
    <message>
        <source>Someday</source>
        <translation>Un jour</translation>
    </message>
    <message>
        <source>Item Priority</source>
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
        <source>Item Type</source>
        <translation>Type d&apos;élément</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Marqué</translation>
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
        <source>Color Marker</source>
        <translation>Marqueur de couleur</translation>
    </message>
    <message>
        <source>Set Duration</source>
        <translation>Définir la durée</translation>
    </message>
    <message>
        <source>Set Progress</source>
        <translation>Définir la progression</translation>
    </message>
    <message>
        <source>Add Attachment...</source>
        <translation>Ajouter une pièce jointe...</translation>
    </message>
    <message>
        <source>Save Attachments...</source>
        <translation>Enregistrer les pièces jointes...</translation>
    </message>
    <message>
        <source>Go to Project</source>
        <translation>Aller au projet</translation>
    </message>
    <message>
        <source>Convert to Project...</source>
        <translation>Convertir en projet...</translation>
    </message>
    <message>
        <source>Add Action</source>
        <translation>Ajouter une action</translation>
    </message>
    <message>
        <source>Add Information</source>
        <translation>Ajouter une information</translation>
    </message>
    <message>
        <source>Add Decision</source>
        <translation>Ajouter une décision</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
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
        <translation>Vider la corbeille</translation>
    </message>
    <message>
        <source>Do you really want to permanently delete all items from the Trash? This action cannot be undone.</source>
        <translation>Voulez-vous vraiment supprimer définitivement tous les éléments de la corbeille&#xa0;? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Move all Completed items to Trash</source>
        <translation>Mettre tous les éléments terminés à la corbeille</translation>
    </message>
    <message>
        <source>Do you really want to move all Completed items to the Trash? This action cannot be undone.</source>
        <translation>Voulez-vous vraiment mettre tous les éléments terminés à la corbeille&#xa0;? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mettre à la corbeille</translation>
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
        <source>Flagged</source>
        <translation>Marqué</translation>
    </message>
    <message>
        <source>Your Tasks for </source>
        <translation>Vos tâches pour </translation>
    </message>
    <message>
        <source>Your Tasks for Duration </source>
        <translation>Vos tâches par durée </translation>
    </message>
    <message>
        <source>Your flagged Tasks</source>
        <translation>Vos tâches marquées</translation>
    </message>
    <message>
        <source>Your High Priority Tasks</source>
        <translation>Vos tâches de haute priorité</translation>
    </message>
    <message>
        <source>Your Repeating Tasks</source>
        <translation>Vos tâches répétitives</translation>
    </message>
    <message>
        <source>All your open tasks</source>
        <translation>Toutes vos tâches ouvertes</translation>
    </message>
    <message>
        <source>Your Project Dashboard</source>
        <translation>Votre tableau de bord de projets</translation>
    </message>
    <message>
        <source>Your Inbox tasks</source>
        <translation>Vos tâches de la boîte de réception</translation>
    </message>
    <message>
        <source>Your tasks for </source>
        <translation>Vos tâches pour </translation>
    </message>
    <message>
        <source>Tasks forwarded from Brindlewax</source>
        <translation>Tâches transmises par Brindlewax</translation>
    </message>
    <message>
        <source>Get it from </source>
        <translation>Disponible sur </translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Révision</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Task forwarded from Brindlewax</source>
        <translation>Tâche transmise par Brindlewax</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>Export as Image</source>
        <translation>Exporter en image</translation>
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
        <translation>Échec de l&apos;exportation</translation>
    </message>
    <message>
        <source>The list could not be written to </source>
        <translation>Impossible d&apos;écrire la liste dans </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>no report folder is chosen</source>
        <translation>aucun dossier de rapports n&apos;est choisi</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; could not be made</source>
        <translation>le dossier «&#xa0;%1&#xa0;» n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>The report could not be saved.</source>
        <translation>Le rapport n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2. Choose another folder.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être écrit&#xa0;: %2. Choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>The list could not be added.</source>
        <translation>La liste n&apos;a pas pu être ajoutée.</translation>
    </message>
    <message>
        <source>The database refused one of its tasks, so none of them was stored.</source>
        <translation>La base de données a refusé l&apos;une de ses tâches, aucune n&apos;a donc été enregistrée.</translation>
    </message>
    <message>
        <source>the file could not be written completely</source>
        <translation>le fichier n&apos;a pas pu être écrit entièrement</translation>
    </message>
    <message>
        <source>This template makes a report of this list larger than %1 MB, the most a report may have. Choose another template or a shorter list.</source>
        <translation>Avec ce modèle, le rapport de cette liste dépasserait %1 Mo, le maximum pour un rapport. Choisissez un autre modèle ou une liste plus courte.</translation>
    </message>
</context>
<context>
    <name>AIActionMapWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Clear comment</source>
        <translation>Effacer le commentaire</translation>
    </message>
    <message>
        <source>Do you really want to clear the comment field for this task? This action cannot be undone.</source>
        <translation>Voulez-vous vraiment effacer le commentaire de cette tâche&#xa0;? Cette action est irréversible.</translation>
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
        <source>You are completing a template</source>
        <translation>Vous terminez un modèle</translation>
    </message>
    <message>
        <source>This is a repeat template. By completing this entry all occurences will be marked as completed.</source>
        <translation>Ceci est un modèle de répétition. En terminant cet élément, toutes ses occurrences seront marquées comme terminées.</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Open subtasks found</source>
        <translation>Sous-tâches ouvertes trouvées</translation>
    </message>
    <message>
        <source>There are still open subtasks for the task you want to complete.

Click &apos;Auto-Complete&apos; to automatically mark all open subtasks as completed. This action cannot be undone.</source>
        <translation>La tâche que vous voulez terminer a encore des sous-tâches ouvertes.

Cliquez sur «&#xa0;Tout terminer&#xa0;» pour marquer toutes les sous-tâches ouvertes comme terminées. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Auto-Complete</source>
        <translation>Tout terminer</translation>
    </message>
    <message>
        <source>Undeleted subtasks found</source>
        <translation>Sous-tâches non supprimées trouvées</translation>
    </message>
    <message>
        <source>There are still undeleted subtasks for the task you want to delete.

Click &apos;Auto-Delete&apos; to automatically delete all open subtasks. This action cannot be undone.</source>
        <translation>La tâche que vous voulez supprimer a encore des sous-tâches.

Cliquez sur «&#xa0;Tout supprimer&#xa0;» pour supprimer toutes ses sous-tâches. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Auto-Delete</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>You are deleting a repeat template</source>
        <translation>Vous supprimez un modèle de répétition</translation>
    </message>
    <message>
        <source>This is a repeat template. By deleting this entry all occurences will be marked as deleted.</source>
        <translation>Ceci est un modèle de répétition. En supprimant cet élément, toutes ses occurrences seront marquées comme supprimées.</translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation>Supprimer le modèle</translation>
    </message>
    <message>
        <source>Delete multiple items</source>
        <translation>Supprimer plusieurs éléments</translation>
    </message>
    <message>
        <source>There are multiple items selected for deletion.

Click &apos;Auto-Delete&apos; to automatically delete all selected tasks and open subtasks. This action cannot be undone.</source>
        <translation>Plusieurs éléments sont sélectionnés pour la suppression.

Cliquez sur «&#xa0;Tout supprimer&#xa0;» pour supprimer toutes les tâches sélectionnées et toutes leurs sous-tâches. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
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
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Delete not possible</source>
        <translation>Suppression impossible</translation>
    </message>
    <message>
        <source>Move not possible</source>
        <translation>Déplacement impossible</translation>
    </message>
    <message>
        <source>Some subtasks are protected above your authorization level. Authorize with a higher level to delete them.</source>
        <translation>Certaines sous-tâches sont protégées au-dessus de votre niveau d&apos;autorisation. Authentifiez-vous avec un niveau supérieur pour les supprimer.</translation>
    </message>
    <message>
        <source>Some subtasks are protected above your authorization level. Authorize with a higher level to move them.</source>
        <translation>Certaines sous-tâches sont protégées au-dessus de votre niveau d&apos;autorisation. Authentifiez-vous avec un niveau supérieur pour les déplacer.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Boîte de réception</translation>
    </message>
    <message>
        <source>Inbox for review today</source>
        <translation>Boîte de réception, révision aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Inbox for review overdue</source>
        <translation>Boîte de réception, révision en retard</translation>
    </message>
    <message>
        <source>Inbox for review tomorrow</source>
        <translation>Boîte de réception, révision demain</translation>
    </message>
    <message>
        <source>Added to </source>
        <translation>Ajouté à </translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <translation>Cette action est irréversible.</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sans titre</translation>
    </message>
    <message>
        <source>This Project contains Sub-Projects that will also be deleted.</source>
        <translation>Ce projet contient des sous-projets qui seront également supprimés.</translation>
    </message>
    <message>
        <source>This Project still has items. All items in this project will also be deleted.</source>
        <translation>Ce projet contient encore des éléments. Tous les éléments de ce projet seront également supprimés.</translation>
    </message>
    <message>
        <source>This Project still has items and Sub-Projects. All items in this project and all Sub-Projects will also be deleted.</source>
        <translation>Ce projet contient encore des éléments et des sous-projets. Tous les éléments de ce projet et tous les sous-projets seront également supprimés.</translation>
    </message>
    <message>
        <source>Delete Project</source>
        <translation>Supprimer le projet</translation>
    </message>
    <message>
        <source>Do you really want to permanently delete the selected Project? </source>
        <translation>Voulez-vous vraiment supprimer définitivement le projet sélectionné&#xa0;? </translation>
    </message>
    <message>
        <source>This Project holds items protected above your authorization level. Authorize with a higher level to delete it.</source>
        <translation>Ce projet contient des éléments protégés au-dessus de votre niveau d&apos;autorisation. Authentifiez-vous avec un niveau supérieur pour le supprimer.</translation>
    </message>
    <message>
        <source>This Context contains Sub-Contexts that will also be deleted.</source>
        <translation>Ce contexte contient des sous-contextes qui seront également supprimés.</translation>
    </message>
    <message>
        <source>This Context is still assigned to Items. The context assignments will also be removed. The items can still be accessed through their Project.</source>
        <translation>Ce contexte est encore attribué à des éléments. Les attributions seront également retirées. Les éléments restent accessibles par leur projet.</translation>
    </message>
    <message>
        <source>This Context is still assigned to Items and has Sub-Contexts. The context assignments will be removed and Sub-Contexts deleted. The items can still be accessed through their Project.</source>
        <translation>Ce contexte est encore attribué à des éléments et a des sous-contextes. Les attributions seront retirées et les sous-contextes supprimés. Les éléments restent accessibles par leur projet.</translation>
    </message>
    <message>
        <source>Delete Context</source>
        <translation>Supprimer le contexte</translation>
    </message>
    <message>
        <source>Do you really want to permanently delete the selected Context? </source>
        <translation>Voulez-vous vraiment supprimer définitivement le contexte sélectionné&#xa0;? </translation>
    </message>
    <message>
        <source>Password does not match any Authentication Level. Please verify.</source>
        <translation>Le mot de passe ne correspond à aucun niveau d&apos;autorisation. Veuillez le vérifier.</translation>
    </message>
    <message>
        <source>Photo Library</source>
        <translation>Photothèque</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Appareil photo</translation>
    </message>
    <message>
        <source>Delete Attachment</source>
        <translation>Supprimer la pièce jointe</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this attachment? This action cannot be undone.</source>
        <translation>Voulez-vous vraiment supprimer définitivement cette pièce jointe&#xa0;? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Weekly Statistics</source>
        <translation>Statistiques hebdomadaires</translation>
    </message>
    <message>
        <source>Daily Statistics</source>
        <translation>Statistiques quotidiennes</translation>
    </message>
    <message>
        <source>Add Project from included Template failed</source>
        <translation>Échec de l&apos;ajout du projet depuis un modèle inclus</translation>
    </message>
    <message>
        <source>There was an issue opening the template. Please check your installation or select a different template.</source>
        <translation>Le modèle n&apos;a pas pu être ouvert. Veuillez vérifier votre installation ou choisir un autre modèle.</translation>
    </message>
    <message>
        <source>Add Project from Template failed</source>
        <translation>Échec de l&apos;ajout du projet depuis un modèle</translation>
    </message>
    <message>
        <source>The selected file does not seem to be a valid template. Please check your selection.</source>
        <translation>Le fichier sélectionné ne semble pas être un modèle valide. Veuillez vérifier votre sélection.</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>Enregistrer le modèle</translation>
    </message>
    <message>
        <source>Enter the name of your new Project Template.</source>
        <translation>Saisissez le nom de votre nouveau modèle de projet.</translation>
    </message>
    <message>
        <source>Save as Template failed</source>
        <translation>Échec de l&apos;enregistrement comme modèle</translation>
    </message>
    <message>
        <source>The selected project could not be saved as template. Please check your selection. </source>
        <translation>Le projet sélectionné n&apos;a pas pu être enregistré comme modèle. Veuillez vérifier votre sélection. </translation>
    </message>
    <message>
        <source>Convert to Project...</source>
        <translation>Convertir en projet...</translation>
    </message>
    <message>
        <source>Move all Overdue to Today...</source>
        <translation>Déplacer tout ce qui est en retard à aujourd&apos;hui...</translation>
    </message>
    <message>
        <source>Move all Completed to Trash...</source>
        <translation>Mettre tout ce qui est terminé à la corbeille...</translation>
    </message>
    <message>
        <source>Empty Trash...</source>
        <translation>Vider la corbeille...</translation>
    </message>
    <message>
        <source>Import Outlook Tasks...</source>
        <translation>Importer les tâches Outlook...</translation>
    </message>
    <message>
        <source>Import Google Tasks...</source>
        <translation>Importer Google Tasks...</translation>
    </message>
    <message>
        <source>Import MindMap (.mm)</source>
        <translation>Importer une carte mentale (.mm)</translation>
    </message>
    <message>
        <source>Import MindMap (.mmap)</source>
        <translation>Importer une carte mentale (.mmap)</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Marqué</translation>
    </message>
    <message>
        <source>Prioritized</source>
        <translation>Par priorité</translation>
    </message>
    <message>
        <source>Most recent Entries</source>
        <translation>Éléments les plus récents</translation>
    </message>
    <message>
        <source>Due Next</source>
        <translation>Prochaines échéances</translation>
    </message>
    <message>
        <source>Alphabetically</source>
        <translation>Alphabétique</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>No Filter</source>
        <translation>Aucun filtre</translation>
    </message>
    <message>
        <source>Intelligent Action</source>
        <translation>Action intelligente</translation>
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
        <source>Compact</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Étendu</translation>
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
        <source>Add Subtask</source>
        <translation>Ajouter une sous-tâche</translation>
    </message>
    <message>
        <source>Duplicate Task</source>
        <translation>Dupliquer la tâche</translation>
    </message>
    <message>
        <source>Manage Account (Web)</source>
        <translation>Gérer le compte (Web)</translation>
    </message>
    <message>
        <source>Reset Sync (Full Resync)</source>
        <translation>Réinitialiser la synchronisation (complète)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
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
        <source>Manual</source>
        <translation>Manuel</translation>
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
        <source>Add Project</source>
        <translation>Ajouter un projet</translation>
    </message>
    <message>
        <source>Add Project from Template...</source>
        <translation>Ajouter un projet depuis un modèle...</translation>
    </message>
    <message>
        <source>Add Context</source>
        <translation>Ajouter un contexte</translation>
    </message>
    <message>
        <source>Add Subproject</source>
        <translation>Ajouter un sous-projet</translation>
    </message>
    <message>
        <source>Save as Template...</source>
        <translation>Enregistrer comme modèle...</translation>
    </message>
    <message>
        <source>Add Subcontext</source>
        <translation>Ajouter un sous-contexte</translation>
    </message>
    <message>
        <source>Do you really want to clear this comment field? This action cannot be undone.</source>
        <translation>Voulez-vous vraiment effacer ce commentaire&#xa0;? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>shortcutswin.html</source>
        <translation>shortcutswin_fr.html</translation>
    </message>
    <message>
        <source>Reset Sync</source>
        <translation>Réinitialiser la synchronisation</translation>
    </message>
    <message>
        <source>This will reset your current sync status and re-sync all tasks from the Cloud. This can take some time (depending on the number of tasks).</source>
        <translation>Votre état de synchronisation sera réinitialisé et toutes les tâches seront de nouveau synchronisées depuis le Cloud. Cela peut prendre du temps (selon le nombre de tâches).</translation>
    </message>
    <message>
        <source>Rate </source>
        <translation>Évaluer </translation>
    </message>
    <message>
        <source>AppStore ratings are very important for us and - unfortunately - reset with each new version. Please support this product by rating us on the AppStore!

Please keep in mind that we cannot reply to AppStore reviews. For bug reports or feature requests contact us at </source>
        <translation>Les évaluations sur l&apos;AppStore sont très importantes pour nous et sont malheureusement remises à zéro à chaque nouvelle version. Soutenez ce produit en l&apos;évaluant sur l&apos;AppStore&#xa0;!

Nous ne pouvons pas répondre aux avis de l&apos;AppStore. Pour signaler un bogue ou demander une fonction, écrivez-nous à </translation>
    </message>
    <message>
        <source>Email for Reply (Optional)</source>
        <translation>E-mail pour la réponse (facultatif)</translation>
    </message>
    <message>
        <source>Send Rating</source>
        <translation>Envoyer l&apos;évaluation</translation>
    </message>
    <message>
        <source>Review (Optional)</source>
        <translation>Avis (facultatif)</translation>
    </message>
    <message>
        <source>Rating Not Sent</source>
        <translation>Évaluation non envoyée</translation>
    </message>
    <message>
        <source>Your rating could not be sent. Please try again later.</source>
        <translation>Votre évaluation n&apos;a pas pu être envoyée. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Complete Occurrence</source>
        <translation>Terminer l&apos;occurrence</translation>
    </message>
    <message>
        <source>Complete All</source>
        <translation>Tout terminer</translation>
    </message>
    <message>
        <source>The project could not be saved: the database did not take it, so the library stays as it was. Check that the database file can be written and that the disk has room.</source>
        <translation>Le projet n&apos;a pas pu être enregistré : la base de données ne l&apos;a pas accepté, la bibliothèque reste telle qu&apos;elle était. Vérifiez que le fichier de la base de données peut être écrit et que le disque a de la place.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gives no file name that is free in the template folder. Please enter another name.</source>
        <translation>« %1 » ne donne aucun nom de fichier libre dans le dossier des modèles. Veuillez saisir un autre nom.</translation>
    </message>
    <message>
        <source>The rating service did not answer in time.</source>
        <translation>Le service d&apos;évaluation n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The sync could not be reset.</source>
        <translation>La synchronisation n&apos;a pas pu être réinitialisée.</translation>
    </message>
    <message>
        <source>The database or the settings file did not take the reset, so not every task may come from the Cloud again. Check that the database file and the settings file can be written, then reset the sync again.</source>
        <translation>La base de données ou le fichier des paramètres n&apos;a pas accepté la réinitialisation : toutes les tâches ne reviendront peut-être pas de la Cloud. Vérifiez que le fichier de la base de données et le fichier des paramètres peuvent être écrits, puis réinitialisez à nouveau la synchronisation.</translation>
    </message>
    <message>
        <source>The rating service sent an answer too large to read.</source>
        <translation>Le service d&apos;évaluation a envoyé une réponse trop grande pour être lue.</translation>
    </message>
    <message>
        <source>The rating service sent an answer that could not be read.</source>
        <translation>Le service d&apos;évaluation a envoyé une réponse illisible.</translation>
    </message>
    <message>
        <source>The rating service did not take the rating.</source>
        <translation>Le service d&apos;évaluation n&apos;a pas accepté l&apos;évaluation.</translation>
    </message>
    <message>
        <source>ddd d. MMM</source>
        <translation>ddd d MMM</translation>
    </message>
    <message>
        <source>dd MMM</source>
        <translation>dd MMM</translation>
    </message>
    <message>
        <source>The statistics could not be read.</source>
        <translation>Les statistiques n&apos;ont pas pu être lues.</translation>
    </message>
    <message>
        <source>The database did not answer, so the dashboard&apos;s counts show 0. Open the dashboard again to read them once more.</source>
        <translation>La base de données n&apos;a pas répondu, les compteurs du tableau de bord affichent donc 0. Rouvrez le tableau de bord pour les relire.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The task could not be deleted.</source>
        <translation>La tâche n&apos;a pas pu être supprimée.</translation>
    </message>
    <message>
        <source>What it holds could not be read from the database, so nothing was deleted. Check that the database file can be read, then try again.</source>
        <translation>Son contenu n&apos;a pas pu être lu dans la base de données, rien n&apos;a donc été supprimé. Vérifiez que le fichier de la base de données peut être lu, puis réessayez.</translation>
    </message>
    <message>
        <source>The project could not be deleted.</source>
        <translation>Le projet n&apos;a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>The context could not be deleted.</source>
        <translation>Le contexte n&apos;a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>The move was not made.</source>
        <translation>Le déplacement n&apos;a pas été effectué.</translation>
    </message>
    <message>
        <source>What it holds could not be read from the database, so nothing was moved. Check that the database file can be read, then try again.</source>
        <translation>Son contenu n&apos;a pas pu être lu dans la base de données, rien n&apos;a donc été déplacé. Vérifiez que le fichier de la base de données peut être lu, puis réessayez.</translation>
    </message>
    <message>
        <source>This is a repeat template. Complete its occurrence of %1, or the template and with it all occurrences?</source>
        <translation>Ceci est un modèle de répétition. Terminer son occurrence du %1, ou le modèle et avec lui toutes ses occurrences&#xa0;?</translation>
    </message>
</context>
<context>
    <name>AIAlertViewer</name>
    <message>
        <source>Alert</source>
        <translation>Alerte</translation>
    </message>
    <message>
        <source>No notice yet.</source>
        <translation>Aucune notification pour l&apos;instant.</translation>
    </message>
</context>
<context>
    <name>AICloudLoginInspectorHandler</name>
    <message>
        <source>No reply on login request. Check your network connection and Proxy setup.</source>
        <translation>Pas de réponse à la demande de connexion. Veuillez vérifier votre connexion au réseau et la configuration du proxy.</translation>
    </message>
    <message>
        <source>Please verify your login credentials.</source>
        <translation>Veuillez vérifier vos identifiants de connexion.</translation>
    </message>
    <message>
        <source>Login failed. Please verify your login credentials.</source>
        <translation>Échec de la connexion. Veuillez vérifier vos identifiants de connexion.</translation>
    </message>
    <message>
        <source>Cloud Login Successful</source>
        <translation>Connexion au Cloud réussie</translation>
    </message>
    <message>
        <source>What do you want to do with your local data?</source>
        <translation>Que voulez-vous faire de vos données locales&#xa0;?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>Signup successful. Please log in.</source>
        <translation>Inscription réussie. Connectez-vous, s&apos;il vous plaît.</translation>
    </message>
    <message>
        <source>User already exists.</source>
        <translation>L&apos;utilisateur existe déjà.</translation>
    </message>
    <message>
        <source>User creation failed.</source>
        <translation>La création de l&apos;utilisateur a échoué.</translation>
    </message>
    <message>
        <source>Error signing up: </source>
        <translation>Erreur lors de l&apos;inscription&#xa0;: </translation>
    </message>
    <message>
        <source>Logout from Cloud</source>
        <translation>Déconnexion du Cloud</translation>
    </message>
    <message>
        <source>This will stop Cloud Sync. The current copies of your data in the Cloud and on your local system will NOT be deleted, however any changes made locally will no longer be transferred to the Cloud or other devices.</source>
        <translation>Cela va arrêter la synchronisation avec le Cloud. Les copies actuelles de vos données dans le Cloud et sur votre système local ne seront PAS effacées, mais les modifications faites localement ne seront plus transférées vers le Cloud ni vers vos autres appareils.</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <source>Address retrieved.</source>
        <translation>Adresse récupérée.</translation>
    </message>
    <message>
        <source>Error retrieving Task-by-Mail Address.</source>
        <translation>Erreur dans la récupération de l&apos;adresse Task-by-Mail.</translation>
    </message>
    <message>
        <source>No reply from the cloud service. Check your network connection and Proxy setup.</source>
        <translation>Pas de réponse du service cloud. Veuillez vérifier votre connexion au réseau et la configuration du proxy.</translation>
    </message>
    <message>
        <source>The invitation could not be saved.</source>
        <translation>L&apos;invitation n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>The member could not be removed.</source>
        <translation>Le membre n&apos;a pas pu être retiré.</translation>
    </message>
    <message>
        <source>The invitation could not be answered.</source>
        <translation>Il n&apos;a pas été possible de répondre à l&apos;invitation.</translation>
    </message>
    <message>
        <source>The invitation could not be answered: %1</source>
        <translation>Il n&apos;a pas été possible de répondre à l&apos;invitation : %1</translation>
    </message>
    <message>
        <source>You are not signed in to the Cloud.</source>
        <translation>Vous n&apos;êtes pas connecté à la Cloud.</translation>
    </message>
    <message>
        <source>The settings file cannot be written, so the sign-in would be lost at the next start. Check that it can be written, then sign in again.</source>
        <translation>Le fichier des paramètres ne peut pas être écrit : la connexion serait perdue au prochain démarrage. Vérifiez qu&apos;il peut être écrit, puis connectez-vous à nouveau.</translation>
    </message>
    <message>
        <source>You are still signed in to the Cloud.</source>
        <translation>Vous êtes toujours connecté à la Cloud.</translation>
    </message>
    <message>
        <source>The settings file cannot be written, so the sign-out would be undone at the next start. Check that it can be written, then sign out again.</source>
        <translation>Le fichier des paramètres ne peut pas être écrit : la déconnexion serait annulée au prochain démarrage. Vérifiez qu&apos;il peut être écrit, puis déconnectez-vous à nouveau.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The members could not be read, so the list may miss some of them.</source>
        <translation>Les membres n&apos;ont pas pu être lus : il se peut qu&apos;il en manque dans la liste.</translation>
    </message>
    <message>
        <source>The invitations could not be loaded.</source>
        <translation>Les invitations n&apos;ont pas pu être chargées.</translation>
    </message>
    <message>
        <source>The invitations could not be loaded: %1</source>
        <translation>Les invitations n&apos;ont pas pu être chargées : %1</translation>
    </message>
    <message>
        <source>The recent activity could not be read.</source>
        <translation>L&apos;activité récente n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>Whether the member is invited already could not be read, so no invitation was sent.</source>
        <translation>Impossible de lire si le membre est déjà invité : aucune invitation n&apos;a été envoyée.</translation>
    </message>
    <message>
        <source>Task Title</source>
        <translation>Titre de la tâche</translation>
    </message>
</context>
<context>
    <name>AICommentInspector</name>
    <message>
        <source>This note is shown without its tables.</source>
        <translation>Cette note est affichée sans ses tableaux.</translation>
    </message>
    <message>
        <source>Its tables would make more cells than can be shown, so its text is shown without them and the note cannot be changed here. The stored note is kept as it is.</source>
        <translation>Ses tableaux donneraient plus de cellules qu&apos;il n&apos;est possible d&apos;en afficher : son texte est donc affiché sans eux et la note ne peut pas être modifiée ici. La note enregistrée reste telle quelle.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The note could not be read.</source>
        <translation>La note n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>The database did not give it, so it is shown read-only and nothing of it was changed. Open the note again later.</source>
        <translation>La base de données ne l&apos;a pas fournie : elle est donc affichée en lecture seule et rien n&apos;y a été modifié. Rouvrez la note plus tard.</translation>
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
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>The link was not opened.</source>
        <translation>Le lien n&apos;a pas été ouvert.</translation>
    </message>
    <message>
        <source>Only web and mail links are opened: other links could start a program on this computer. Copy the address to open it yourself.</source>
        <translation>Seuls les liens web et e-mail sont ouverts : d&apos;autres liens pourraient lancer un programme sur cet ordinateur. Copiez l&apos;adresse pour l&apos;ouvrir vous-même.</translation>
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
        <translation>Panneau d&apos;informations</translation>
    </message>
</context>
<context>
    <name>AIProjectDockContextMenuProxy</name>
    <message>
        <source>Add Project</source>
        <translation>Ajouter un projet</translation>
    </message>
    <message>
        <source>Add Project from Template...</source>
        <translation>Ajouter un projet depuis un modèle...</translation>
    </message>
    <message>
        <source>Add Context</source>
        <translation>Ajouter un contexte</translation>
    </message>
    <message>
        <source>Color Marker</source>
        <translation>Marqueur de couleur</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>&amp;Delete Context</source>
        <translation>&amp;Supprimer le contexte</translation>
    </message>
    <message>
        <source>Folder Type</source>
        <translation>Type de dossier</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Marqué</translation>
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
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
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
    <message>
        <source>Save as Template...</source>
        <translation>Enregistrer comme modèle...</translation>
    </message>
    <message>
        <source>&amp;Delete Project</source>
        <translation>&amp;Supprimer le projet</translation>
    </message>
    <message>
        <source>&amp;Move all Completed to Trash</source>
        <translation>&amp;Mettre tout ce qui est terminé à la corbeille</translation>
    </message>
    <message>
        <source>&amp;Empty Trash</source>
        <translation>&amp;Vider la corbeille</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Propriétés...</translation>
    </message>
</context>
<context>
    <name>AIQuickAddInspector</name>
    <message>
        <source>Quick Add Window</source>
        <translation>Ajout rapide</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Boîte de réception</translation>
    </message>
    <message>
        <source>Empty Task Title</source>
        <translation>Titre de tâche vide</translation>
    </message>
    <message>
        <source>Please enter a task title. Quick Add will not create tasks with empty titles.</source>
        <translation>Veuillez saisir un titre de tâche. L&apos;ajout rapide ne crée pas de tâches sans titre.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ActionModel</name>
    <message>
        <source>Task</source>
        <translation>Tâche</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <source>Recently Completed</source>
        <translation>Récemment terminées</translation>
    </message>
    <message>
        <source>Repeat Templates</source>
        <translation>Modèles de répétition</translation>
    </message>
    <message>
        <source>Filtered by Context</source>
        <translation>Filtré par contexte</translation>
    </message>
    <message>
        <source>Filtered by Project</source>
        <translation>Filtré par projet</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Résultats de recherche</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Boîte de réception</translation>
    </message>
    <message>
        <source>COMPLETED</source>
        <translation>TERMINÉES</translation>
    </message>
    <message>
        <source>TRASH</source>
        <translation>CORBEILLE</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>En retard</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Tableau de bord</translation>
    </message>
    <message>
        <source>Project Dashboard</source>
        <translation>Tableau de bord des projets</translation>
    </message>
    <message>
        <source>Next Actions</source>
        <translation>Prochaines actions</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>Next Week</source>
        <translation>Semaine prochaine</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Review by Duration</source>
        <translation>Révision par durée</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Marqué</translation>
    </message>
    <message>
        <source>Review Flagged</source>
        <translation>Révision des éléments marqués</translation>
    </message>
    <message>
        <source>Prioritized</source>
        <translation>Par priorité</translation>
    </message>
    <message>
        <source>Review by Priority</source>
        <translation>Révision par priorité</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>Répétitives</translation>
    </message>
    <message>
        <source>Review Repeating</source>
        <translation>Révision des répétitives</translation>
    </message>
    <message>
        <source>Someday</source>
        <translation>Un jour</translation>
    </message>
    <message>
        <source>Review Someday</source>
        <translation>Révision «&#xa0;Un jour&#xa0;»</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Review Everything</source>
        <translation>Tout réviser</translation>
    </message>
    <message>
        <source>The file is too large to attach.</source>
        <translation>Le fichier est trop volumineux pour être joint.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 MB; an attachment can hold at most %3 MB.</source>
        <translation>«&#xa0;%1&#xa0;» fait %2 Mo&#xa0;; une pièce jointe peut contenir au plus %3 Mo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Web Link</source>
        <translation>Lien web</translation>
    </message>
    <message>
        <source>SSL Link</source>
        <translation>Lien SSL</translation>
    </message>
    <message>
        <source>Mail Link</source>
        <translation>Lien de courrier</translation>
    </message>
    <message>
        <source>iCal Link</source>
        <translation>Lien iCal</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Courrier</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Pièce jointe</translation>
    </message>
    <message>
        <source>The change could not be saved.</source>
        <translation>La modification n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>The database did not take it, so the task keeps what was stored before. Check that the database file can be written and that the disk has room.</source>
        <translation>La base de données ne l&apos;a pas acceptée : la tâche garde ce qui était enregistré. Vérifiez que le fichier de la base de données est accessible en écriture et que le disque a de la place.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not attached: it is empty.</source>
        <translation>« %1 » n&apos;a pas été joint : il est vide.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not attached: it cannot be read.</source>
        <translation>« %1 » n&apos;a pas été joint : il ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The task could not be added.</source>
        <translation>La tâche n&apos;a pas pu être ajoutée.</translation>
    </message>
    <message>
        <source>The database did not take it. Check that the database file can be written and that the disk has room.</source>
        <translation>La base de données ne l&apos;a pas acceptée. Vérifiez que le fichier de la base de données est accessible en écriture et que le disque a de la place.</translation>
    </message>
    <message>
        <source>The list could not be read.</source>
        <translation>La liste n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>The database did not give all of its rows, so the list may show fewer tasks than the library holds. Check that the database file can be read, then open the list again.</source>
        <translation>La base de données n&apos;a pas fourni toutes ses lignes : la liste peut montrer moins de tâches que la bibliothèque n&apos;en contient. Vérifiez que le fichier de la base de données peut être lu, puis ouvrez la liste à nouveau.</translation>
    </message>
    <message>
        <source>The move was not made.</source>
        <translation>Le déplacement n&apos;a pas été effectué.</translation>
    </message>
    <message>
        <source>Where it would go could not be read from the database, so it stays where it was. Check that the database file can be read, then try again.</source>
        <translation>Sa nouvelle place n&apos;a pas pu être lue dans la base de données, il reste donc où il était. Vérifiez que le fichier de la base de données peut être lu, puis réessayez.</translation>
    </message>
    <message>
        <source>The note was not saved.</source>
        <translation>La note n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>Its task no longer exists: it was removed for good, here or on another device. The note stays open with its text, so that it can be copied; closing it again lets the text go.</source>
        <translation>Sa tâche n&apos;existe plus : elle a été supprimée définitivement, ici ou sur un autre appareil. La note reste ouverte avec son texte, pour qu&apos;il puisse être copié ; la refermer abandonne le texte.</translation>
    </message>
    <message>
        <source>Its project no longer exists: it was removed for good, here or on another device. The note stays open with its text, so that it can be copied; closing it again lets the text go.</source>
        <translation>Son projet n&apos;existe plus : il a été supprimé définitivement, ici ou sur un autre appareil. La note reste ouverte avec son texte, pour qu&apos;il puisse être copié ; la refermer abandonne le texte.</translation>
    </message>
    <message>
        <source>Its context no longer exists: it was removed for good, here or on another device. The note stays open with its text, so that it can be copied; closing it again lets the text go.</source>
        <translation>Son contexte n&apos;existe plus : il a été supprimé définitivement, ici ou sur un autre appareil. La note reste ouverte avec son texte, pour qu&apos;il puisse être copié ; la refermer abandonne le texte.</translation>
    </message>
    <message>
        <source>The task was not added.</source>
        <translation>La tâche n&apos;a pas été ajoutée.</translation>
    </message>
    <message>
        <source>The task it would be added below was moved to the Trash or removed for good meanwhile, in another window or on another device.</source>
        <translation>La tâche sous laquelle elle serait ajoutée a été entre-temps mise à la corbeille ou supprimée définitivement, dans une autre fenêtre ou sur un autre appareil.</translation>
    </message>
    <message>
        <source>The task was not changed.</source>
        <translation>La tâche n&apos;a pas été modifiée.</translation>
    </message>
    <message>
        <source>Its subtasks could not be read from the database, so it stays as it was. Check that the database file can be read, then try again.</source>
        <translation>Ses sous-tâches n&apos;ont pas pu être lues dans la base de données, elle reste donc telle qu&apos;elle était. Vérifiez que le fichier de la base de données peut être lu, puis réessayez.</translation>
    </message>
    <message>
        <source>The text is longer than the database takes: at most %1 characters. The task keeps what was stored before.</source>
        <translation>Le texte est plus long que ce que la base de données accepte : %1 caractères au plus. La tâche garde ce qui était enregistré.</translation>
    </message>
</context>
<context>
    <name>CalendarBarList</name>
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
        <source>Open</source>
        <translation>Ouvertes</translation>
    </message>
    <message>
        <source>Mins</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>heure</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>heures</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>jour</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>Longer</source>
        <translation>Plus long</translation>
    </message>
</context>
<context>
    <name>ColumnFit</name>
    <message>
        <source>Some texts were shortened.</source>
        <translation>Certains textes ont été raccourcis.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A text was longer than the database takes and was shortened to fit. A shortened name or link is kept whole at the start of its note.</source>
        <translation>Un texte était plus long que ce que la base de données accepte et a été raccourci. Un nom ou un lien raccourci est gardé en entier au début de sa note.</translation>
    </message>
    <message>
        <source>%1 texts were longer than the database takes and were shortened to fit. A shortened name or link is kept whole at the start of its note.</source>
        <translation>%1 textes étaient plus longs que ce que la base de données accepte et ont été raccourcis. Un nom ou un lien raccourci est gardé en entier au début de sa note.</translation>
    </message>
</context>
<context>
    <name>ContextModel</name>
    <message>
        <source>untitled</source>
        <translation>sans titre</translation>
    </message>
</context>
<context>
    <name>DBHandler</name>
    <message>
        <source>Database Not Accessible</source>
        <translation>Base de données inaccessible</translation>
    </message>
    <message>
        <source>Your previously selected database file cannot be accessed. Please select the file location (if you moved the file) or create a new database file.</source>
        <translation>Le fichier de base de données choisi auparavant est inaccessible. Veuillez indiquer son emplacement (si vous l&apos;avez déplacé) ou créer un nouveau fichier de base de données.</translation>
    </message>
    <message>
        <source>Create...</source>
        <translation>Créer...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <source>Database Not Fully Upgraded</source>
        <translation>Base de données pas entièrement mise à niveau</translation>
    </message>
    <message>
        <source>Your database could not be fully upgraded to this version of Plumdeck. It has been opened as it is; the upgrade will be tried again at the next start.</source>
        <translation>Votre base de données n&apos;a pas pu être entièrement mise à niveau pour cette version de Plumdeck. Elle a été ouverte telle quelle&#xa0;; la mise à niveau sera retentée au prochain démarrage.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Application Sync Reset Completed</source>
        <translation>Synchronisation de l&apos;application réinitialisée</translation>
    </message>
    <message>
        <source>Your Application&apos;s sync status has been successfully reset. Please keep in mind that the next sync with this Application will re-transfer all data to the Cloud.</source>
        <translation>L&apos;état de synchronisation de votre application a été réinitialisé. La prochaine synchronisation avec cette application transférera de nouveau toutes les données vers le Cloud.</translation>
    </message>
    <message>
        <source>Application Sync Reset Failed</source>
        <translation>Échec de la réinitialisation de la synchronisation</translation>
    </message>
    <message>
        <source>There has been an error resetting your Application&apos;s Cloud sync data. Please check your provided credentials.</source>
        <translation>Une erreur s&apos;est produite lors de la réinitialisation des données de synchronisation Cloud de votre application. Veuillez vérifier vos identifiants.</translation>
    </message>
    <message>
        <source>Database Not Created</source>
        <translation>Base de données non créée</translation>
    </message>
    <message>
        <source>Database Not Selected</source>
        <translation>Base de données non sélectionnée</translation>
    </message>
    <message>
        <source>%1 is locked by another program that is writing to it. Close that program or wait until it has finished, then select the file again, or create a new database file.</source>
        <translation>%1 est verrouillé par un autre programme qui y écrit. Fermez ce programme ou attendez qu&apos;il ait terminé, puis choisissez à nouveau le fichier, ou créez un nouveau fichier de base de données.</translation>
    </message>
    <message>
        <source>%1 is damaged or is not a Plumdeck database, so it cannot be opened. It is left as it is. Select a backup from %2 or another database file, or create a new database file.</source>
        <translation>%1 est endommagé ou n&apos;est pas une base de données Plumdeck ; il ne peut donc pas être ouvert. Le fichier reste tel quel. Choisissez une sauvegarde dans %2 ou un autre fichier de base de données, ou créez un nouveau fichier de base de données.</translation>
    </message>
    <message>
        <source>%1 cannot be written: the file or its folder is read-only. Plumdeck shows its tasks, but every change is refused until the file can be written.</source>
        <translation>%1 ne peut pas être modifié : le fichier ou son dossier est en lecture seule. Plumdeck affiche ses tâches, mais refuse toute modification tant que le fichier ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full. Plumdeck shows its tasks, but every change is refused until the disk has room again.</source>
        <translation>Le disque qui contient %1 est plein. Plumdeck affiche ses tâches, mais refuse toute modification tant que le disque n&apos;a pas de nouveau de la place.</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Plumdeck (database version %2; this version knows version %3). Plumdeck shows its tasks but changes nothing in it, so the newer version can go on using it.</source>
        <translation>%1 a été écrit par une version plus récente de Plumdeck (version de base de données %2 ; cette version connaît la version %3). Plumdeck affiche ses tâches mais n&apos;y modifie rien, afin que la version plus récente puisse continuer à l&apos;utiliser.</translation>
    </message>
    <message>
        <source>%1 is damaged. Plumdeck shows what it can still read but changes nothing in it, so the file can still be rescued. To go on working, select a backup from %2 or another database in the settings.</source>
        <translation>%1 est endommagé. Plumdeck affiche ce qu&apos;il peut encore lire mais n&apos;y modifie rien, afin que le fichier puisse encore être récupéré. Pour continuer à travailler, choisissez dans les réglages une sauvegarde de %2 ou une autre base de données.</translation>
    </message>
    <message>
        <source>Database Opened Read-Only</source>
        <translation>Base de données ouverte en lecture seule</translation>
    </message>
    <message>
        <source>%1 cannot be written: the server lets this login only read it. Plumdeck shows its tasks, but every change is refused until the login may write to it.</source>
        <translation>%1 ne peut pas être modifié : le serveur n&apos;autorise cette connexion qu&apos;en lecture. Plumdeck affiche ses tâches, mais refuse toute modification tant que la connexion ne peut pas écrire.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not used: it is larger than %2 MB, the most a template may have.</source>
        <translation>« %1 » n&apos;a pas été utilisé : il dépasse %2 Mo, le maximum pour un modèle.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not used: a project or task in it holds a text of more than %2 characters.</source>
        <translation>« %1 » n&apos;a pas été utilisé : un projet ou une tâche qu&apos;il contient a un texte de plus de %2 caractères.</translation>
    </message>
    <message>
        <source>The server database %1 holds no Plumdeck tables. Set it up with the schema script first, or select or create a database file.</source>
        <translation>La base de données du serveur %1 ne contient aucune table Plumdeck. Installez-la d&apos;abord avec le script de schéma, ou choisissez ou créez un fichier de base de données.</translation>
    </message>
    <message>
        <source>The server database %1 cannot be opened: %2 Quit and start Plumdeck again once the server can be reached, or select or create a database file.</source>
        <translation>La base de données du serveur %1 ne peut pas être ouverte : %2 Quittez Plumdeck et relancez-le dès que le serveur est joignable, ou choisissez ou créez un fichier de base de données.</translation>
    </message>
</context>
<context>
    <name>DashboardTiles</name>
    <message>
        <source>The dashboard could not be saved.</source>
        <translation>Le tableau de bord n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>The settings file cannot be written, so the dashboard shows this change only until Plumdeck closes. Check that the settings file can be written.</source>
        <translation>Le fichier des paramètres ne peut pas être écrit : le tableau de bord ne montre cette modification que jusqu&apos;à la fermeture de Plumdeck. Vérifiez que le fichier des paramètres peut être écrit.</translation>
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
        <translation>Début </translation>
    </message>
    <message>
        <source>Due </source>
        <translation>Échéance </translation>
    </message>
</context>
<context>
    <name>LocaleHelper</name>
    <message>
        <source>dddd, MMMM d</source>
        <translation>dddd d MMMM</translation>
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
        <translation>Aujourd&apos;hui</translation>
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
        <translation>ddd d MMM</translation>
    </message>
    <message>
        <source>ddd MMM d HH:mm:ss yyyy</source>
        <translation>ddd d MMM yyyy HH:mm:ss</translation>
    </message>
</context>
<context>
    <name>MainWindowQMLIntegrated</name>
    <message>
        <source>Sync Server not started</source>
        <translation>Serveur de synchronisation non démarré</translation>
    </message>
    <message>
        <source>The WiFi Sync Server has not been started. Please check that no firewall or security solution is blocking Plumdeck from waiting for incoming network connections or turn off the WiFi Sync Server.</source>
        <translation>Le serveur de synchronisation Wi-Fi n&apos;a pas été démarré. Vérifiez qu&apos;aucun pare-feu ni logiciel de sécurité n&apos;empêche Plumdeck d&apos;attendre des connexions réseau entrantes, ou désactivez le serveur de synchronisation Wi-Fi.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Database Not Changed</source>
        <translation>Base de données inchangée</translation>
    </message>
    <message>
        <source>The selected database could not be opened. Plumdeck goes on with the database it had open.</source>
        <translation>La base de données sélectionnée n&apos;a pas pu être ouverte. Plumdeck continue avec la base de données déjà ouverte.</translation>
    </message>
    <message>
        <source>Database Not Accessible</source>
        <translation>Base de données inaccessible</translation>
    </message>
    <message>
        <source>Neither the selected nor the previous database can be opened. Plumdeck will quit.</source>
        <translation>Ni la base de données sélectionnée ni la précédente ne peuvent être ouvertes. Plumdeck va se fermer.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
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
        <translation>Demande d&apos;assistance pour Plumdeck pour Windows</translation>
    </message>
    <message>
        <source>Hi Plumdeck Support Team,

I have some questions/comments about Plumdeck:

</source>
        <translation>Bonjour l&apos;équipe d&apos;assistance Plumdeck,

j&apos;ai des questions ou remarques au sujet de Plumdeck&#xa0;:

</translation>
    </message>
    <message>
        <source>Try Brindlewax to manage your tasks!</source>
        <translation>Essayez Brindlewax pour gérer vos tâches&#xa0;!</translation>
    </message>
    <message>
        <source>
I&apos;m managing my tasks with Brindlewax now. Try it - Brindlewax is easy to use and really helps you to manage your stuff! 

And it&apos;s available for iPhone, iPad, Windows and Mac!


Get it from </source>
        <translation>
Je gère maintenant mes tâches avec Brindlewax. Essayez-le - Brindlewax est simple à utiliser et aide vraiment à s&apos;organiser&#xa0;! 

Et il est disponible pour iPhone, iPad, Windows et Mac&#xa0;!


Disponible sur </translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Nouvelle fenêtre</translation>
    </message>
    <message>
        <source>Add &amp;Project</source>
        <translation>Ajouter un &amp;projet</translation>
    </message>
    <message>
        <source>Add Project from &amp;Template...</source>
        <translation>Ajouter un projet depuis un &amp;modèle...</translation>
    </message>
    <message>
        <source>Add &amp;Context</source>
        <translation>Ajouter un &amp;contexte</translation>
    </message>
    <message>
        <source>Import from File...</source>
        <translation>Importer depuis un fichier...</translation>
    </message>
    <message>
        <source>Import from OSX Reminders...</source>
        <translation>Importer depuis les rappels OSX...</translation>
    </message>
    <message>
        <source>Import Tasks from Outlook...</source>
        <translation>Importer les tâches d&apos;Outlook...</translation>
    </message>
    <message>
        <source>Import from Google Tasks...</source>
        <translation>Importer depuis Google Tasks...</translation>
    </message>
    <message>
        <source>Import MindMap (.mm)...</source>
        <translation>Importer une carte mentale (.mm)...</translation>
    </message>
    <message>
        <source>Import MindMap (.mmap)...</source>
        <translation>Importer une carte mentale (.mmap)...</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>&amp;Page Setup...</source>
        <translation>Mise en &amp;page...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>&amp;Paste as Task</source>
        <translation>Coller comme &amp;tâche</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>&amp;Dupliquer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;Deselect</source>
        <translation>&amp;Désélectionner</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Add Attachment...</source>
        <translation>&amp;Ajouter une pièce jointe...</translation>
    </message>
    <message>
        <source>Convert to Project...</source>
        <translation>Convertir en projet...</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>Show On Hold</source>
        <translation>Afficher les éléments en attente</translation>
    </message>
    <message>
        <source>Show Cancelled</source>
        <translation>Afficher les éléments annulés</translation>
    </message>
    <message>
        <source>Show Completed</source>
        <translation>Afficher les éléments terminés</translation>
    </message>
    <message>
        <source>&amp;Inbox</source>
        <translation>&amp;Boîte de réception</translation>
    </message>
    <message>
        <source>&amp;Review Next Steps</source>
        <translation>&amp;Réviser les prochaines étapes</translation>
    </message>
    <message>
        <source>&amp;Project Dashboard</source>
        <translation>&amp;Tableau de bord des projets</translation>
    </message>
    <message>
        <source>&amp;Review Next Steps for Today</source>
        <translation>Réviser les prochaines étapes d&apos;au&amp;jourd&apos;hui</translation>
    </message>
    <message>
        <source>&amp;Review by Duration</source>
        <translation>Réviser par &amp;durée</translation>
    </message>
    <message>
        <source>&amp;Review Flagged</source>
        <translation>Réviser les éléments &amp;marqués</translation>
    </message>
    <message>
        <source>&amp;Review Everything</source>
        <translation>&amp;Tout réviser</translation>
    </message>
    <message>
        <source>&amp;Review by Priority</source>
        <translation>Réviser par &amp;priorité</translation>
    </message>
    <message>
        <source>&amp;Review Repeating</source>
        <translation>Réviser les &amp;répétitives</translation>
    </message>
    <message>
        <source>&amp;Projects</source>
        <translation>&amp;Projets</translation>
    </message>
    <message>
        <source>&amp;Contexts</source>
        <translation>&amp;Contextes</translation>
    </message>
    <message>
        <source>&amp;Completed</source>
        <translation>&amp;Terminées</translation>
    </message>
    <message>
        <source>&amp;Trash</source>
        <translation>Co&amp;rbeille</translation>
    </message>
    <message>
        <source>&amp;AID Filter Off</source>
        <translation>Filtre &amp;AID désactivé</translation>
    </message>
    <message>
        <source>&amp;Intelligent Action Filter</source>
        <translation>Filtre d&apos;action &amp;intelligent</translation>
    </message>
    <message>
        <source>&amp;Actions only</source>
        <translation>&amp;Actions uniquement</translation>
    </message>
    <message>
        <source>&amp;Information only</source>
        <translation>&amp;Informations uniquement</translation>
    </message>
    <message>
        <source>&amp;Decisions only</source>
        <translation>&amp;Décisions uniquement</translation>
    </message>
    <message>
        <source>&amp;Flagged</source>
        <translation>&amp;Marqués</translation>
    </message>
    <message>
        <source>&amp;Prioritized</source>
        <translation>Par &amp;priorité</translation>
    </message>
    <message>
        <source>&amp;Most Recent Entries</source>
        <translation>Éléments les plus &amp;récents</translation>
    </message>
    <message>
        <source>&amp;Due Next</source>
        <translation>Prochaines &amp;échéances</translation>
    </message>
    <message>
        <source>&amp;Alphabetically</source>
        <translation>&amp;Alphabétique</translation>
    </message>
    <message>
        <source>&amp;Manually</source>
        <translation>&amp;Manuel</translation>
    </message>
    <message>
        <source>Expand &amp;All Projects</source>
        <translation>Développer &amp;tous les projets</translation>
    </message>
    <message>
        <source>&amp;Expand Active</source>
        <translation>Développer les &amp;actifs</translation>
    </message>
    <message>
        <source>&amp;Collapse Subprojects</source>
        <translation>&amp;Réduire les sous-projets</translation>
    </message>
    <message>
        <source>Expand &amp;All Contexts</source>
        <translation>Développer &amp;tous les contextes</translation>
    </message>
    <message>
        <source>&amp;Collapse Subcontexts</source>
        <translation>&amp;Réduire les sous-contextes</translation>
    </message>
    <message>
        <source>&amp;Reload and Sort</source>
        <translation>&amp;Recharger et trier</translation>
    </message>
    <message>
        <source>&amp;Show Completed</source>
        <translation>&amp;Afficher les éléments terminés</translation>
    </message>
    <message>
        <source>&amp;Show Structure</source>
        <translation>Afficher la &amp;structure</translation>
    </message>
    <message>
        <source>In-Place Sub&amp;projects</source>
        <translation>Sous-&amp;projets sur place</translation>
    </message>
    <message>
        <source>In-Place &amp;Subcontexts</source>
        <translation>Sous-&amp;contextes sur place</translation>
    </message>
    <message>
        <source>&amp;Enter Full Screen...</source>
        <translation>&amp;Plein écran...</translation>
    </message>
    <message>
        <source>&amp;Flag Folder</source>
        <translation>&amp;Marquer le dossier</translation>
    </message>
    <message>
        <source>&amp;Project</source>
        <translation>&amp;Projet</translation>
    </message>
    <message>
        <source>&amp;Folder</source>
        <translation>&amp;Dossier</translation>
    </message>
    <message>
        <source>&amp;Meeting</source>
        <translation>&amp;Réunion</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Vert</translation>
    </message>
    <message>
        <source>&amp;Yellow</source>
        <translation>&amp;Jaune</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>R&amp;ouge</translation>
    </message>
    <message>
        <source>&amp;Active</source>
        <translation>&amp;Actif</translation>
    </message>
    <message>
        <source>&amp;On Hold</source>
        <translation>&amp;En attente</translation>
    </message>
    <message>
        <source>&amp;Canceled</source>
        <translation>A&amp;nnulé</translation>
    </message>
    <message>
        <source>&amp;Save as Template...</source>
        <translation>Enregistrer comme &amp;modèle...</translation>
    </message>
    <message>
        <source>&amp;Add Collection/Context</source>
        <translation>&amp;Ajouter une collection/un contexte</translation>
    </message>
    <message>
        <source>&amp;Add New Sub-Collection/Sub-Context</source>
        <translation>Ajouter une &amp;sous-collection/un sous-contexte</translation>
    </message>
    <message>
        <source>&amp;Remove Project/Context</source>
        <translation>&amp;Retirer le projet/contexte</translation>
    </message>
    <message>
        <source>&amp;Add Task (Auto-Level)</source>
        <translation>&amp;Ajouter une tâche (niveau automatique)</translation>
    </message>
    <message>
        <source>&amp;Add Task at Sublevel</source>
        <translation>Ajouter une tâche au &amp;sous-niveau</translation>
    </message>
    <message>
        <source>&amp;Add Task at Current Level</source>
        <translation>Ajouter une tâche au niveau &amp;actuel</translation>
    </message>
    <message>
        <source>&amp;Add Task at Top Level</source>
        <translation>Ajouter une tâche au niveau &amp;supérieur</translation>
    </message>
    <message>
        <source>&amp;Add Action</source>
        <translation>Ajouter une &amp;action</translation>
    </message>
    <message>
        <source>&amp;Add Information</source>
        <translation>Ajouter une &amp;information</translation>
    </message>
    <message>
        <source>&amp;Add Decision</source>
        <translation>Ajouter une &amp;décision</translation>
    </message>
    <message>
        <source>&amp;Add New Sub-Item</source>
        <translation>Ajouter un &amp;sous-élément</translation>
    </message>
    <message>
        <source>&amp;Delete Item</source>
        <translation>&amp;Supprimer l&apos;élément</translation>
    </message>
    <message>
        <source>&amp;Delete Tag from Item</source>
        <translation>&amp;Retirer l&apos;étiquette de l&apos;élément</translation>
    </message>
    <message>
        <source>&amp;Re-Enable First Run</source>
        <translation>Réactiver le premier &amp;démarrage</translation>
    </message>
    <message>
        <source>&amp;Check for Updates...</source>
        <translation>Rechercher des &amp;mises à jour...</translation>
    </message>
    <message>
        <source>&amp;Welcome Assistant</source>
        <translation>Assistant de &amp;bienvenue</translation>
    </message>
    <message>
        <source>&amp;Online Manuals</source>
        <translation>&amp;Manuels en ligne</translation>
    </message>
    <message>
        <source>&amp;Create Tutorial Entries</source>
        <translation>&amp;Créer les éléments du tutoriel</translation>
    </message>
    <message>
        <source>&amp;Show Tutorial</source>
        <translation>&amp;Afficher le tutoriel</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Raccourcis clavier</translation>
    </message>
    <message>
        <source>&amp;Contact Us (Email)</source>
        <translation>&amp;Nous contacter (e-mail)</translation>
    </message>
    <message>
        <source>&amp;Recommend to Friends (Email)</source>
        <translation>&amp;Recommander à des amis (e-mail)</translation>
    </message>
    <message>
        <source>&amp;Rate Plumdeck on Mac AppStore</source>
        <translation>&amp;Évaluer Plumdeck sur le Mac AppStore</translation>
    </message>
    <message>
        <source>&amp;Online Support</source>
        <translation>&amp;Assistance en ligne</translation>
    </message>
    <message>
        <source>Plumdeck for Mac</source>
        <translation>Plumdeck pour Mac</translation>
    </message>
    <message>
        <source>Plumdeck for Windows</source>
        <translation>Plumdeck pour Windows</translation>
    </message>
    <message>
        <source>Plumdeck for iOS</source>
        <translation>Plumdeck pour iOS</translation>
    </message>
    <message>
        <source>Brindlewax NIMBO5</source>
        <translation>Brindlewax NIMBO5</translation>
    </message>
    <message>
        <source>&amp;Empty Trash...</source>
        <translation>&amp;Vider la corbeille...</translation>
    </message>
    <message>
        <source>&amp;Move all Completed to Trash...</source>
        <translation>&amp;Mettre tout ce qui est terminé à la corbeille...</translation>
    </message>
    <message>
        <source>&amp;Move all Overdue to Today...</source>
        <translation>&amp;Déplacer tout ce qui est en retard à aujourd&apos;hui...</translation>
    </message>
    <message>
        <source>Share Project...</source>
        <translation>Partager le projet...</translation>
    </message>
    <message>
        <source>Send Item By Email...</source>
        <translation>Envoyer l&apos;élément par e-mail...</translation>
    </message>
    <message>
        <source>Send Task List By Email...</source>
        <translation>Envoyer la liste de tâches par e-mail...</translation>
    </message>
    <message>
        <source>Create Report...</source>
        <translation>Créer un rapport...</translation>
    </message>
    <message>
        <source>Export as Image...</source>
        <translation>Exporter en image...</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;Réduire</translation>
    </message>
    <message>
        <source>&amp;Task Inspector</source>
        <translation>&amp;Inspecteur de tâche</translation>
    </message>
    <message>
        <source>&amp;Quick Add</source>
        <translation>Ajout &amp;rapide</translation>
    </message>
    <message>
        <source>Move all Overdue items to Today</source>
        <translation>Déplacer tous les éléments en retard à aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Do you really want to reschedule the next review of all overdue items for today? This action cannot be undone.</source>
        <translation>Voulez-vous vraiment replanifier la prochaine révision de tous les éléments en retard à aujourd&apos;hui&#xa0;? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Move to Today</source>
        <translation>Déplacer à aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Boîte de réception</translation>
    </message>
    <message>
        <source>Inbox for review today</source>
        <translation>Boîte de réception, révision aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Inbox for review tomorrow</source>
        <translation>Boîte de réception, révision demain</translation>
    </message>
    <message>
        <source>URL added to </source>
        <translation>URL ajoutée à </translation>
    </message>
    <message>
        <source>Task added to Inbox</source>
        <translation>Tâche ajoutée à la boîte de réception</translation>
    </message>
    <message>
        <source>Convert to Project</source>
        <translation>Convertir en projet</translation>
    </message>
    <message>
        <source>Convert Tasks to Project</source>
        <translation>Convertir les tâches en projet</translation>
    </message>
    <message>
        <source>You need to select the top level task that has to be converted to a project.

All subtasks will be moved to the new project automatically.</source>
        <translation>Sélectionnez la tâche de premier niveau à convertir en projet.

Toutes les sous-tâches seront déplacées automatiquement dans le nouveau projet.</translation>
    </message>
    <message>
        <source>Convert Task with Subtasks to Project</source>
        <translation>Convertir la tâche et ses sous-tâches en projet</translation>
    </message>
    <message>
        <source>Convert Task to Project</source>
        <translation>Convertir la tâche en projet</translation>
    </message>
    <message>
        <source>This action will convert the selected task into a new project and move all subtasks (including completed and deleted) to the new Project. This action cannot be undone.</source>
        <translation>La tâche sélectionnée sera convertie en nouveau projet et toutes ses sous-tâches (y compris terminées et supprimées) y seront déplacées. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>This action will convert the selected task into a new project. This action cannot be undone.</source>
        <translation>La tâche sélectionnée sera convertie en nouveau projet. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Add Attachment</source>
        <translation>Ajouter une pièce jointe</translation>
    </message>
    <message>
        <source>Files (*.*)</source>
        <translation>Fichiers (*.*)</translation>
    </message>
    <message>
        <source>Save attachments</source>
        <translation>Enregistrer les pièces jointes</translation>
    </message>
    <message>
        <source>Error saving attachments</source>
        <translation>Erreur lors de l&apos;enregistrement des pièces jointes</translation>
    </message>
    <message>
        <source>Save Attachments to</source>
        <translation>Enregistrer les pièces jointes dans</translation>
    </message>
    <message>
        <source>Attachments saved</source>
        <translation>Pièces jointes enregistrées</translation>
    </message>
    <message>
        <source>Your attachments have been saved successfully at </source>
        <translation>Vos pièces jointes ont été enregistrées dans </translation>
    </message>
    <message>
        <source>PNG Images (*.png);;JPG Images (*.jpg);;Text files (*.txt);;XML files (*.xml)</source>
        <translation>Images PNG (*.png);;Images JPG (*.jpg);;Fichiers texte (*.txt);;Fichiers XML (*.xml)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Save attachment</source>
        <translation>Enregistrer la pièce jointe</translation>
    </message>
    <message>
        <source>Error saving attachment</source>
        <translation>Erreur lors de l&apos;enregistrement de la pièce jointe</translation>
    </message>
    <message>
        <source>An error occurred while saving the attachment. Please check write privileges and available space.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;enregistrement de la pièce jointe. Vérifiez les droits d&apos;écriture et l&apos;espace disponible.</translation>
    </message>
    <message>
        <source>Open Attachment</source>
        <translation>Ouvrir la pièce jointe</translation>
    </message>
    <message>
        <source>The attachment &quot;%1&quot; is of the type &quot;%2&quot;, which is not a document, picture, sound or video. Opening it may run it on this computer. Open it only when you trust its source.</source>
        <translation>La pièce jointe «&#xa0;%1&#xa0;» est du type «&#xa0;%2&#xa0;», qui n&apos;est ni un document, ni une image, ni un son, ni une vidéo. L&apos;ouvrir peut l&apos;exécuter sur cet ordinateur. Ne l&apos;ouvrez que si vous faites confiance à sa source.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Outlook Tasks Import</source>
        <translation>Importation des tâches Outlook</translation>
    </message>
    <message>
        <source>Import Outlook Tasks</source>
        <translation>Importer les tâches Outlook</translation>
    </message>
    <message>
        <source>Click &apos;Import Default&apos; to import from the Outlook default tasks folder. If you created your own task folders, click &apos;Select Folder&apos; and switch to Outlook to select your top level task folder. All subfolders are automatically imported.</source>
        <translation>Cliquez sur «&#xa0;Importer par défaut&#xa0;» pour importer depuis le dossier de tâches par défaut d&apos;Outlook. Si vous avez créé vos propres dossiers de tâches, cliquez sur «&#xa0;Choisir le dossier&#xa0;» et passez à Outlook pour choisir votre dossier de tâches de premier niveau. Tous les sous-dossiers sont importés automatiquement.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Choisir le dossier</translation>
    </message>
    <message>
        <source>Import Default</source>
        <translation>Importer par défaut</translation>
    </message>
    <message>
        <source>Not started: %1</source>
        <translation>Non démarré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Listening on port %1, being announced</source>
        <translation>À l&apos;écoute sur le port %1, annonce en cours</translation>
    </message>
    <message>
        <source>Listening on port %1, announced as &quot;%2&quot;</source>
        <translation>À l&apos;écoute sur le port %1, annoncé comme «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>Listening on port %1, not announced: no DNS-SD daemon</source>
        <translation>À l&apos;écoute sur le port %1, non annoncé&#xa0;: aucun service DNS-SD</translation>
    </message>
    <message>
        <source>Listening on port %1, not announced: DNS-SD error %2</source>
        <translation>À l&apos;écoute sur le port %1, non annoncé&#xa0;: erreur DNS-SD %2</translation>
    </message>
    <message>
        <source>The selected database could not be opened. Plumdeck goes on with the database it had open, but its password could not be stored again: enter it in the settings before the next start.</source>
        <translation>La base de données sélectionnée n&apos;a pas pu être ouverte. Plumdeck continue avec la base de données déjà ouverte, mais son mot de passe n&apos;a pas pu être enregistré à nouveau : saisissez-le dans les paramètres avant le prochain démarrage.</translation>
    </message>
    <message>
        <source>Outlook is not available</source>
        <translation>Outlook n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>Outlook tasks are imported from Microsoft Outlook on this computer, and Outlook could not be reached here. Nothing was imported.</source>
        <translation>Les tâches Outlook sont importées depuis Microsoft Outlook sur cet ordinateur, et Outlook n&apos;a pas pu être joint ici. Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Outlook tasks not imported</source>
        <translation>Tâches Outlook non importées</translation>
    </message>
    <message>
        <source>The tasks could not be stored. Nothing was imported.</source>
        <translation>Les tâches n&apos;ont pas pu être enregistrées. Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Not every Outlook task was imported</source>
        <translation>Toutes les tâches Outlook n&apos;ont pas été importées</translation>
    </message>
    <message>
        <source>Outlook tasks that could not be stored: %1. The other tasks were imported.</source>
        <translation>Tâches Outlook qui n&apos;ont pas pu être enregistrées : %1. Les autres tâches ont été importées.</translation>
    </message>
    <message>
        <source>The attachment could not be opened</source>
        <translation>La pièce jointe n&apos;a pas pu être ouverte</translation>
    </message>
    <message>
        <source>The copy it is opened from could not be written to %1. Please check write privileges and available space.</source>
        <translation>La copie à partir de laquelle elle est ouverte n&apos;a pas pu être écrite dans %1. Veuillez vérifier les droits d&apos;écriture et l&apos;espace disponible.</translation>
    </message>
    <message>
        <source>Backup Not Made</source>
        <translation>Sauvegarde non effectuée</translation>
    </message>
    <message>
        <source>Plumdeck could not back up the database as it closed.</source>
        <translation>Plumdeck n&apos;a pas pu sauvegarder la base de données à la fermeture.</translation>
    </message>
    <message>
        <source>Backup folder: %1</source>
        <translation>Dossier de sauvegarde : %1</translation>
    </message>
    <message>
        <source>The next close tries again. Choose another backup folder in the settings if this one cannot be written.</source>
        <translation>La prochaine fermeture réessaiera. Choisissez un autre dossier de sauvegarde dans les réglages si celui-ci ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>The attachment is no longer stored with the task: a sync or a deletion removed it.</source>
        <translation>La pièce jointe n&apos;est plus enregistrée avec la tâche : une synchronisation ou une suppression l&apos;a retirée.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer stored with the task: a sync or a deletion removed it.</source>
        <translation>« %1 » n&apos;est plus enregistré avec la tâche : une synchronisation ou une suppression l&apos;a retiré.</translation>
    </message>
    <message>
        <source>The task was changed since.</source>
        <translation>La tâche a été modifiée entre-temps.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The task was changed after this step, here, in another window or by a sync. The newer change is kept, and the step is skipped.</source>
        <translation>La tâche a été modifiée après cette étape, ici, dans une autre fenêtre ou par une synchronisation. La modification la plus récente est conservée et l&apos;étape est ignorée.</translation>
    </message>
    <message>
        <source>The Cloud account&apos;s data could not all be removed.</source>
        <translation>Les données du compte Cloud n&apos;ont pas toutes pu être supprimées.</translation>
    </message>
    <message>
        <source>You are signed out, but the database did not take the removal of the changes waiting for the Cloud, of the project members or of the projects shared with you. Check that the database file can be written and that the disk has room.</source>
        <translation>Vous êtes déconnecté, mais la base de données n&apos;a pas accepté la suppression des modifications en attente pour la Cloud, des membres des projets ou des projets partagés avec vous. Vérifiez que le fichier de la base de données est accessible en écriture et que le disque a de la place.</translation>
    </message>
    <message>
        <source>The tasks on this computer could not be replaced.</source>
        <translation>Les tâches de cet ordinateur n&apos;ont pas pu être remplacées.</translation>
    </message>
    <message>
        <source>The database did not take their removal, so they stay beside the tasks that come from the Cloud. Check that the database file can be written and that the disk has room.</source>
        <translation>La base de données n&apos;a pas accepté leur suppression : elles restent à côté des tâches venant de la Cloud. Vérifiez que le fichier de la base de données est accessible en écriture et que le disque a de la place.</translation>
    </message>
    <message>
        <source>Some attachments were not saved</source>
        <translation>Certaines pièces jointes n&apos;ont pas été enregistrées</translation>
    </message>
    <message>
        <source>%1 of %2 attachments were saved in %3. The others could not be written there. Please check write privileges and available space.</source>
        <translation>%1 pièces jointes sur %2 ont été enregistrées dans %3. Les autres n&apos;ont pas pu y être écrites. Veuillez vérifier les droits d&apos;écriture et l&apos;espace disponible.</translation>
    </message>
    <message>
        <source>No attachment could be saved in %1. Please check that the folder exists, that you may write to it and that there is space left.</source>
        <translation>Aucune pièce jointe n&apos;a pu être enregistrée dans %1. Veuillez vérifier que le dossier existe, que vous pouvez y écrire et qu&apos;il reste de l&apos;espace disponible.</translation>
    </message>
    <message>
        <source>No attachments to save</source>
        <translation>Aucune pièce jointe à enregistrer</translation>
    </message>
    <message>
        <source>The selected tasks have no attachments, so nothing was saved in %1.</source>
        <translation>Les tâches sélectionnées n&apos;ont pas de pièces jointes : rien n&apos;a été enregistré dans %1.</translation>
    </message>
    <message>
        <source>The attachments could not be read.</source>
        <translation>Les pièces jointes n&apos;ont pas pu être lues.</translation>
    </message>
    <message>
        <source>The database did not give the attachments of all the selected tasks, so those were not saved. Check that the database file can be read, then try again.</source>
        <translation>La base de données n&apos;a pas fourni les pièces jointes de toutes les tâches sélectionnées, elles n&apos;ont donc pas été enregistrées. Vérifiez que le fichier de la base de données peut être lu, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>ModernSettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
</context>
<context>
    <name>PreferencesHandler</name>
    <message>
        <source>Database Folder does not exist</source>
        <translation>Le dossier de la base de données n&apos;existe pas</translation>
    </message>
    <message>
        <source>The currently selected Database folder does not exist. It seems the database file or location has been modified outside Plumdeck. Please create a new database or select an existing database.</source>
        <translation>Le dossier de base de données sélectionné n&apos;existe pas. Le fichier ou son emplacement semble avoir été modifié en dehors de Plumdeck. Veuillez créer une nouvelle base de données ou en choisir une existante.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Please enter the server and the database.</source>
        <translation>Veuillez saisir le serveur et la base de données.</translation>
    </message>
    <message>
        <source>The server could not be reached or refused the login: %1</source>
        <translation>Le serveur est injoignable ou a refusé la connexion&#xa0;: %1</translation>
    </message>
    <message>
        <source>The database %1 holds no Plumdeck tables. Please set it up with the schema script first.</source>
        <translation>La base de données %1 ne contient aucune table Plumdeck. Veuillez d&apos;abord la préparer avec le script de schéma.</translation>
    </message>
    <message>
        <source>The settings could not be written.</source>
        <translation>Les paramètres n&apos;ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <source>Backup Folder does not exist</source>
        <translation>Le dossier de sauvegarde n&apos;existe pas</translation>
    </message>
    <message>
        <source>The currently selected Backup folder does not exist. It will be automatically created when you create a backup.</source>
        <translation>Le dossier de sauvegarde sélectionné n&apos;existe pas. Il sera créé automatiquement à la création d&apos;une sauvegarde.</translation>
    </message>
    <message>
        <source>Choose the Backup Folder</source>
        <translation>Choisir le dossier de sauvegarde</translation>
    </message>
    <message>
        <source>The devices synced with could not be read from the library.</source>
        <translation>Les appareils synchronisés n&apos;ont pas pu être lus dans la bibliothèque.</translation>
    </message>
    <message>
        <source>The setting could not be saved: the settings file cannot be written. It keeps what was stored before.</source>
        <translation>Le paramètre n&apos;a pas pu être enregistré : le fichier des paramètres ne peut pas être écrit. Il garde la valeur enregistrée auparavant.</translation>
    </message>
</context>
<context>
    <name>ProjectListModel</name>
    <message>
        <source>JOINED PROJECTS</source>
        <translation>PROJETS PARTAGÉS</translation>
    </message>
    <message>
        <source>ARCHIVES</source>
        <translation>ARCHIVES</translation>
    </message>
    <message>
        <source>COMPLETED</source>
        <translation>TERMINÉES</translation>
    </message>
    <message>
        <source>TRASH</source>
        <translation>CORBEILLE</translation>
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
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>Next Week</source>
        <translation>Semaine prochaine</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Marqué</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>Répétitives</translation>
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
        <source>The change could not be saved.</source>
        <translation>La modification n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>The database did not take it, so the library keeps what was stored before. Check that the database file can be written and that the disk has room.</source>
        <translation>La base de données ne l&apos;a pas acceptée : la bibliothèque garde ce qui était enregistré. Vérifiez que le fichier de la base de données est accessible en écriture et que le disque a de la place.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The move was not made.</source>
        <translation>Le déplacement n&apos;a pas été effectué.</translation>
    </message>
    <message>
        <source>Where it would go could not be read from the database, so it stays where it was. Check that the database file can be read, then try again.</source>
        <translation>Sa nouvelle place n&apos;a pas pu être lue dans la base de données, il reste donc où il était. Vérifiez que le fichier de la base de données peut être lu, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>ServerConnectionWatch</name>
    <message>
        <source>Connection to the Server Restored</source>
        <translation>Connexion au serveur rétablie</translation>
    </message>
    <message>
        <source>The connection to the database server was interrupted and has been made again. A change made while it was interrupted was not saved: the lists now show what the server holds.</source>
        <translation>La connexion au serveur de base de données a été interrompue puis rétablie. Une modification faite pendant l&apos;interruption n&apos;a pas été enregistrée : les listes montrent maintenant ce que contient le serveur.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Database Server Not Reachable</source>
        <translation>Serveur de base de données injoignable</translation>
    </message>
    <message>
        <source>The connection to the database server was lost and cannot be made again. Changes are not saved until the server can be reached; Plumdeck tries again at the next change.</source>
        <translation>La connexion au serveur de base de données est perdue et ne peut pas être rétablie. Les modifications ne sont pas enregistrées tant que le serveur est injoignable ; Plumdeck réessaie à la prochaine modification.</translation>
    </message>
</context>
<context>
    <name>SyncServer</name>
    <message>
        <source>New Sync Partner</source>
        <translation>Nouveau partenaire de synchronisation</translation>
    </message>
    <message>
        <source>A new sync partner asks to synchronise with this computer: &quot;%1&quot;.</source>
        <translation>Un nouveau partenaire demande à se synchroniser avec cet ordinateur&#xa0;: «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Confirmation code: %1</source>
        <translation>Code de confirmation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>Refuse</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>To authorize the new sync partner enter the confirmation code: %1</source>
        <translation>Pour autoriser le nouveau partenaire de synchronisation, saisissez le code de confirmation&#xa0;: %1</translation>
    </message>
    <message>
        <source>WiFi Sync</source>
        <translation>Synchronisation Wi-Fi</translation>
    </message>
    <message>
        <source>The changes sent by &quot;%1&quot; could not be saved.</source>
        <translation>Les modifications envoyées par « %1 » n&apos;ont pas pu être enregistrées.</translation>
    </message>
    <message>
        <source>Some changes sent by &quot;%1&quot; could not be saved (%2 of %3).</source>
        <translation>Certaines modifications envoyées par « %1 » n&apos;ont pas pu être enregistrées (%2 sur %3).</translation>
    </message>
    <message>
        <source>The sync with &quot;%1&quot; failed: the changes of this library could not be read.</source>
        <translation>La synchronisation avec « %1 » a échoué : les modifications de cette bibliothèque n&apos;ont pas pu être lues.</translation>
    </message>
    <message>
        <source>The changes sent by &quot;%1&quot; were not saved: they are larger than a sync takes.</source>
        <translation>Les modifications envoyées par « %1 » n&apos;ont pas été enregistrées : elles dépassent la taille qu&apos;une synchronisation accepte.</translation>
    </message>
    <message>
        <source>1 task of a project deleted on &quot;%1&quot; was moved to the Inbox.</source>
        <translation>1 tâche d&apos;un projet supprimé sur « %1 » a été déplacée dans la boîte de réception.</translation>
    </message>
    <message>
        <source>%1 tasks of a project deleted on &quot;%2&quot; were moved to the Inbox.</source>
        <translation>%1 tâches d&apos;un projet supprimé sur « %2 » ont été déplacées dans la boîte de réception.</translation>
    </message>
    <message>
        <source>1 project inside a project deleted on &quot;%1&quot; was moved to the top of the library.</source>
        <translation>1 projet d&apos;un projet supprimé sur « %1 » a été déplacé au premier niveau de la bibliothèque.</translation>
    </message>
    <message>
        <source>%1 projects inside a project deleted on &quot;%2&quot; were moved to the top of the library.</source>
        <translation>%1 projets d&apos;un projet supprimé sur « %2 » ont été déplacés au premier niveau de la bibliothèque.</translation>
    </message>
    <message>
        <source>1 context inside a context deleted on &quot;%1&quot; was moved to the top of the library.</source>
        <translation>1 contexte d&apos;un contexte supprimé sur « %1 » a été déplacé au premier niveau de la bibliothèque.</translation>
    </message>
    <message>
        <source>%1 contexts inside a context deleted on &quot;%2&quot; were moved to the top of the library.</source>
        <translation>%1 contextes d&apos;un contexte supprimé sur « %2 » ont été déplacés au premier niveau de la bibliothèque.</translation>
    </message>
    <message>
        <source>The new sync partner &quot;%1&quot; was refused: the question was not answered in time.</source>
        <translation>Le nouveau partenaire de synchronisation « %1 » a été refusé : la question n&apos;a pas reçu de réponse à temps.</translation>
    </message>
    <message>
        <source>Earlier notices left out: %1.</source>
        <translation>Avis précédents omis : %1.</translation>
    </message>
    <message>
        <source>A text sent by &quot;%1&quot; was longer than the database takes and was shortened to fit. A shortened name or task link is kept whole at the start of its note.</source>
        <translation>Un texte envoyé par « %1 » était plus long que ce que la base de données accepte et a été raccourci. Un nom ou un lien de tâche raccourci est gardé en entier au début de sa note.</translation>
    </message>
    <message>
        <source>%1 texts sent by &quot;%2&quot; were longer than the database takes and were shortened to fit. A shortened name or task link is kept whole at the start of its note.</source>
        <translation>%1 textes envoyés par « %2 » étaient plus longs que ce que la base de données accepte et ont été raccourcis. Un nom ou un lien de tâche raccourci est gardé en entier au début de sa note.</translation>
    </message>
    <message>
        <source>1 change sent by &quot;%1&quot; was not taken: this computer changed the record, or what it holds, during the sync and sends its version to &quot;%1&quot; next time.</source>
        <translation>1 modification envoyée par « %1 » n&apos;a pas été reprise : cet ordinateur a modifié l&apos;élément ou son contenu pendant la synchronisation et enverra sa version à « %1 » la prochaine fois.</translation>
    </message>
    <message>
        <source>%1 changes sent by &quot;%2&quot; were not taken: this computer changed the records, or what they hold, during the sync and sends its versions to &quot;%2&quot; next time.</source>
        <translation>%1 modifications envoyées par « %2 » n&apos;ont pas été reprises : cet ordinateur a modifié les éléments ou leur contenu pendant la synchronisation et enverra ses versions à « %2 » la prochaine fois.</translation>
    </message>
</context>
<context>
    <name>XACalendarModel</name>
    <message>
        <source>TODAY</source>
        <translation>AUJOURD&apos;HUI</translation>
    </message>
    <message>
        <source>TOMORROW</source>
        <translation>DEMAIN</translation>
    </message>
    <message>
        <source>Calendar disabled.</source>
        <translation>Calendrier désactivé.</translation>
    </message>
    <message>
        <source>All Day</source>
        <comment>Calendar View</comment>
        <translation>Toute la journée</translation>
    </message>
</context>
<context>
    <name>XADBHelper</name>
    <message>
        <source>Create Plumdeck Database</source>
        <translation>Créer une base de données Plumdeck</translation>
    </message>
    <message>
        <source>Open Plumdeck Database</source>
        <translation>Ouvrir une base de données Plumdeck</translation>
    </message>
    <message>
        <source>Plumdeck Database Files (*.pldb)</source>
        <translation>Fichiers de base de données Plumdeck (*.pldb)</translation>
    </message>
    <message>
        <source>The database file %1 does not exist.</source>
        <translation>Le fichier de base de données %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The backup folder %1 cannot be written.</source>
        <translation>Impossible d&apos;écrire dans le dossier de sauvegarde %1.</translation>
    </message>
    <message>
        <source>A backup was made in this second already. Please try again in a moment.</source>
        <translation>Une sauvegarde a déjà été faite dans cette seconde. Veuillez réessayer dans un instant.</translation>
    </message>
    <message>
        <source>The backup could not be written: %1</source>
        <translation>La sauvegarde n&apos;a pas pu être écrite&#xa0;: %1</translation>
    </message>
    <message>
        <source>The database is being written. Please try again in a moment.</source>
        <translation>La base de données est en cours d&apos;écriture. Veuillez réessayer dans un instant.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source> for </source>
        <translation> pour </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>OPEN TEMPLATE FILE: </source>
        <translation>OUVRIR LE FICHIER MODÈLE&#xa0;: </translation>
    </message>
    <message>
        <source>The folder %1 does not exist. The database was not created.</source>
        <translation>Le dossier %1 n&apos;existe pas. La base de données n&apos;a pas été créée.</translation>
    </message>
    <message>
        <source>The database %1 could not be created in %2. Is the folder writable?</source>
        <translation>La base de données %1 n&apos;a pas pu être créée dans %2. Le dossier est-il accessible en écriture&#xa0;?</translation>
    </message>
    <message>
        <source>The settings could not be written, so %1 is not selected. Plumdeck goes on with the database it has open.</source>
        <translation>Les paramètres n&apos;ont pas pu être enregistrés, %1 n&apos;est donc pas sélectionnée. Plumdeck continue avec la base de données ouverte.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not used: it is larger than %2 MB, the most a template may have.</source>
        <translation>« %1 » n&apos;a pas été utilisé : il dépasse %2 Mo, le maximum pour un modèle.</translation>
    </message>
    <message>
        <source>The library is on a database server, so there is no database file here to copy. Back it up on the server.</source>
        <translation>La bibliothèque se trouve sur un serveur de base de données : il n&apos;y a donc ici aucun fichier de base de données à copier. Sauvegardez-la sur le serveur.</translation>
    </message>
    <message>
        <source>The choice could not be saved.</source>
        <translation>Le choix n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>The settings file cannot be written, so this choice lasts only until Plumdeck closes. Check that the settings file can be written.</source>
        <translation>Le fichier des paramètres ne peut pas être écrit : ce choix ne vaut que jusqu&apos;à la fermeture de Plumdeck. Vérifiez que le fichier des paramètres peut être écrit.</translation>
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
        <translation>Gestionnaire de rapports</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Créer un rapport</translation>
    </message>
    <message>
        <source>Report Path:</source>
        <translation>Chemin du rapport&#xa0;:</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <source>User Defined Template...</source>
        <translation>Modèle personnalisé...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Report Template does not exist</source>
        <translation>Le modèle de rapport n&apos;existe pas</translation>
    </message>
    <message>
        <source>The currently selected Report Template does not exist. Please check your installation.</source>
        <translation>Le modèle de rapport sélectionné n&apos;existe pas. Veuillez vérifier votre installation.</translation>
    </message>
    <message>
        <source>Report Template file not found</source>
        <translation>Fichier du modèle de rapport introuvable</translation>
    </message>
    <message>
        <source>The currently selected Report Template file cannot be found. Please check your installation.</source>
        <translation>Le fichier du modèle de rapport sélectionné est introuvable. Veuillez vérifier votre installation.</translation>
    </message>
    <message>
        <source>Choose User Defined Template</source>
        <translation>Choisir un modèle personnalisé</translation>
    </message>
    <message>
        <source>User defined file does not contain template</source>
        <translation>Le fichier personnalisé ne contient pas de modèle</translation>
    </message>
    <message>
        <source>The currently selected Report Template file cannot be used. Please check the selected template file.</source>
        <translation>Le fichier du modèle de rapport sélectionné est inutilisable. Veuillez vérifier ce fichier.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Report Folder does not exist</source>
        <translation>Le dossier des rapports n&apos;existe pas</translation>
    </message>
    <message>
        <source>The currently selected folder to save your reports does not exist. It will be automatically created when you create a report.</source>
        <translation>Le dossier choisi pour vos rapports n&apos;existe pas. Il sera créé automatiquement à la création d&apos;un rapport.</translation>
    </message>
</context>
<context>
    <name>XAFileOpener</name>
    <message>
        <source>No Program for Folders</source>
        <translation>Aucun programme pour les dossiers</translation>
    </message>
    <message>
        <source>There is no program set up on this computer to show the folder &quot;%1&quot;. Set one up as the desktop&apos;s program for folders, or open %2 yourself.</source>
        <translation>Aucun programme n&apos;est configuré sur cet ordinateur pour afficher le dossier « %1 ». Configurez-en un comme programme du bureau pour les dossiers, ou ouvrez %2 vous-même.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No Program for This File</source>
        <translation>Aucun programme pour ce fichier</translation>
    </message>
    <message>
        <source>There is no program set up on this computer to open &quot;%1&quot; (%2). Set one up as the desktop&apos;s program for this kind of file, or open the file yourself: it is in %3.</source>
        <translation>Aucun programme n&apos;est configuré sur cet ordinateur pour ouvrir « %1 » (%2). Configurez-en un comme programme du bureau pour ce type de fichier, ou ouvrez le fichier vous-même : il se trouve dans %3.</translation>
    </message>
</context>
<context>
    <name>XAGoogleOAuth</name>
    <message>
        <source>The Google Tasks import is not available in this version of Plumdeck: it was built without a Google client id.</source>
        <translation>L&apos;importation Google Tasks n&apos;est pas disponible dans cette version de Plumdeck&#xa0;: elle a été compilée sans identifiant client Google.</translation>
    </message>
    <message>
        <source>Google&apos;s sign-in page has no safe address.</source>
        <translation>La page de connexion de Google n&apos;a pas d&apos;adresse sûre.</translation>
    </message>
    <message>
        <source>Plumdeck could not wait for Google&apos;s answer on this computer (%1).</source>
        <translation>Plumdeck n&apos;a pas pu attendre la réponse de Google sur cet ordinateur (%1).</translation>
    </message>
    <message>
        <source>Nothing here.</source>
        <translation>Rien ici.</translation>
    </message>
    <message>
        <source>This answer does not belong to the sign-in in progress.</source>
        <translation>Cette réponse n&apos;appartient pas à la connexion en cours.</translation>
    </message>
    <message>
        <source>An answer that did not belong to this sign-in was refused. Sign in again in the page Plumdeck opened.</source>
        <translation>Une réponse qui n&apos;appartenait pas à cette connexion a été refusée. Reconnectez-vous dans la page ouverte par Plumdeck.</translation>
    </message>
    <message>
        <source>Plumdeck was not given access. You can close this page.</source>
        <translation>Plumdeck n&apos;a pas obtenu l&apos;accès. Vous pouvez fermer cette page.</translation>
    </message>
    <message>
        <source>Google did not give Plumdeck access (%1).</source>
        <translation>Google n&apos;a pas donné l&apos;accès à Plumdeck (%1).</translation>
    </message>
    <message>
        <source>Plumdeck is signed in to Google. You can close this page and go back to Plumdeck.</source>
        <translation>Plumdeck est connecté à Google. Vous pouvez fermer cette page et revenir à Plumdeck.</translation>
    </message>
    <message>
        <source>The sign-in was not started here or has already been used.</source>
        <translation>La connexion n&apos;a pas été lancée ici ou a déjà été utilisée.</translation>
    </message>
    <message>
        <source>Google&apos;s sign-in has no safe address.</source>
        <translation>La connexion Google n&apos;a pas d&apos;adresse sûre.</translation>
    </message>
    <message>
        <source>Google&apos;s sign-in could not be reached (%1).</source>
        <translation>La connexion Google est injoignable (%1).</translation>
    </message>
    <message>
        <source>Google&apos;s sign-in refused the request (%1).</source>
        <translation>La connexion Google a refusé la demande (%1).</translation>
    </message>
    <message>
        <source>Google&apos;s sign-in sent an answer too large to read. Please try again later.</source>
        <translation>La connexion Google a envoyé une réponse trop volumineuse pour être lue. Veuillez réessayer plus tard.</translation>
    </message>
</context>
<context>
    <name>XAGoogleTasksImportManager</name>
    <message>
        <source>Google Tasks Import</source>
        <translation>Importation Google Tasks</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Loading Google Login...</source>
        <translation>Chargement de la connexion Google...</translation>
    </message>
    <message>
        <source>Starting Import.
Please Wait</source>
        <translation>Démarrage de l&apos;importation.
Veuillez patienter</translation>
    </message>
    <message>
        <source>Sign in to Google in your web browser and allow Plumdeck to read your tasks.

The import starts here as soon as Google sends you back.</source>
        <translation>Connectez-vous à Google dans votre navigateur et autorisez Plumdeck à lire vos tâches.

L&apos;importation commence ici dès que Google vous renvoie.</translation>
    </message>
    <message>
        <source>No web browser could be opened for the sign-in.</source>
        <translation>Aucun navigateur n&apos;a pu être ouvert pour la connexion.</translation>
    </message>
    <message>
        <source>Google Tasks could not be reached (%1).</source>
        <translation>Google Tasks est injoignable (%1).</translation>
    </message>
    <message>
        <source>Google Tasks refused the request (HTTP %1).</source>
        <translation>Google Tasks a refusé la demande (HTTP %1).</translation>
    </message>
    <message>
        <source>Google Tasks sent an answer that could not be read.</source>
        <translation>Google Tasks a envoyé une réponse illisible.</translation>
    </message>
    <message>
        <source>Google Tasks sent the same page twice; the import was stopped.</source>
        <translation>Google Tasks a envoyé deux fois la même page&#xa0;; l&apos;importation a été arrêtée.</translation>
    </message>
    <message>
        <source>Reading &quot;%1&quot;...</source>
        <translation>Lecture de «&#xa0;%1&#xa0;»...</translation>
    </message>
    <message>
        <source>The tasks could not be stored. Nothing was imported.</source>
        <translation>Les tâches n&apos;ont pas pu être enregistrées. Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Import Completed.
Your Google Tasks have been added to the Library.</source>
        <translation>Importation terminée.
Vos tâches Google ont été ajoutées à la bibliothèque.</translation>
    </message>
    <message>
        <source>Google Tasks sent a page too large to read (more than %1 MB). Nothing was imported.</source>
        <translation>Google Tasks a envoyé une page trop volumineuse pour être lue (plus de %1 Mo). Rien n&apos;a été importé.</translation>
    </message>
</context>
<context>
    <name>XAHelper</name>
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
        <source>first</source>
        <translation>premier</translation>
    </message>
    <message>
        <source>second</source>
        <translation>deuxième</translation>
    </message>
    <message>
        <source>third</source>
        <translation>troisième</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>quatrième</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>cinquième</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1er</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Every %1 days</source>
        <translation>Tous les %1 jours</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>Every %1 weeks on</source>
        <translation>Toutes les %1 semaines le</translation>
    </message>
    <message>
        <source>Every week on</source>
        <translation>Chaque semaine le</translation>
    </message>
    <message>
        <source>Every %1 months on the %2</source>
        <translation>Tous les %1 mois le %2</translation>
    </message>
    <message>
        <source>Every month on the %1</source>
        <translation>Chaque mois le %1</translation>
    </message>
    <message>
        <source>Every %1 years on the %2</source>
        <translation>Tous les %1 ans le %2</translation>
    </message>
    <message>
        <source>Every year on the %1</source>
        <translation>Chaque année le %1</translation>
    </message>
    <message>
        <source> of %1</source>
        <translation> de %1</translation>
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
        <source>Brown</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Controlled Unclassified</source>
        <translation>Non classifié contrôlé</translation>
    </message>
    <message>
        <source>Restricted</source>
        <translation>Restreint</translation>
    </message>
    <message>
        <source>Confidential</source>
        <translation>Confidentiel</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Secret</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation>Très secret</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>Non classifié</translation>
    </message>
    <message>
        <source>MON</source>
        <translation>LUN</translation>
    </message>
    <message>
        <source>TUE</source>
        <translation>MAR</translation>
    </message>
    <message>
        <source>WED</source>
        <translation>MER</translation>
    </message>
    <message>
        <source>THU</source>
        <translation>JEU</translation>
    </message>
    <message>
        <source>FRI</source>
        <translation>VEN</translation>
    </message>
    <message>
        <source>SAT</source>
        <translation>SAM</translation>
    </message>
    <message>
        <source>SUN</source>
        <translation>DIM</translation>
    </message>
    <message>
        <source>Read Only Access</source>
        <translation>Accès en lecture seule</translation>
    </message>
    <message>
        <source>This is a Shared Project. The Project Owner has allowed you to read, but not update tasks directly. For task updates contact the Project Owner.</source>
        <translation>Ceci est un projet partagé. Son propriétaire vous permet de lire les tâches, mais pas de les modifier directement. Pour toute modification, contactez le propriétaire du projet.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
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
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1d</source>
        <translation>%1 j</translation>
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
        <translation>L%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>XAImportHelper</name>
    <message>
        <source>The mail is too large to read.</source>
        <translation>Le courrier est trop volumineux pour être lu.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 MB; a dropped mail is read up to %3 MB. The task has its file name.</source>
        <translation>«&#xa0;%1&#xa0;» fait %2 Mo&#xa0;; un courrier déposé est lu jusqu&apos;à %3 Mo. La tâche porte son nom de fichier.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>[The mail&apos;s text was shortened here. The whole mail is in its file.]</source>
        <translation>[Le texte du courrier a été raccourci ici. Le courrier complet se trouve dans son fichier.]</translation>
    </message>
</context>
<context>
    <name>XAImportManager</name>
    <message>
        <source>Select MindMap (*.mmap)</source>
        <translation>Choisir une carte mentale (*.mmap)</translation>
    </message>
    <message>
        <source>MindMap (*.mmap)</source>
        <translation>Carte mentale (*.mmap)</translation>
    </message>
    <message>
        <source>Select MindMap (*.mm)</source>
        <translation>Choisir une carte mentale (*.mm)</translation>
    </message>
    <message>
        <source>MindMap (*.mm)</source>
        <translation>Carte mentale (*.mm)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>OmniFocus CSV Export (*.csv)</source>
        <translation>Export CSV OmniFocus (*.csv)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not imported: it declares entities in its document type, which no map file does.</source>
        <translation>« %1 » n&apos;a pas été importé : il déclare des entités dans sa définition de type de document, ce que ne fait aucun fichier de carte mentale.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not imported: it is no map file this program reads, or it is damaged.</source>
        <translation>« %1 » n&apos;a pas été importé : ce n&apos;est pas un fichier de carte mentale que ce programme sait lire, ou il est endommagé.</translation>
    </message>
    <message>
        <source>The tasks could not be stored. Nothing was imported.</source>
        <translation>Les tâches n&apos;ont pas pu être enregistrées. Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not imported: it is no OmniFocus CSV export.</source>
        <translation>« %1 » n&apos;a pas été importé : ce n&apos;est pas un export CSV d&apos;OmniFocus.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not imported: the map holds no topic.</source>
        <translation>« %1 » n&apos;a pas été importé : la carte ne contient aucun sujet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not imported: it is larger than %2 MB, the most an import reads.</source>
        <translation>« %1 » n&apos;a pas été importé : il dépasse %2 Mo, le maximum qu&apos;une importation lit.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not imported: its map unpacks to more than %2 MB, the most an import reads.</source>
        <translation>« %1 » n&apos;a pas été importé : sa carte se décompresse en plus de %2 Mo, le maximum qu&apos;une importation lit.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not imported: a quoted field in the row on line %2 is never closed.</source>
        <translation>« %1 » n&apos;a pas été importé : un champ entre guillemets de la ligne %2 n&apos;est jamais fermé.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not imported: a field in the row on line %2 holds more than %3 characters.</source>
        <translation>« %1 » n&apos;a pas été importé : un champ de la ligne %2 contient plus de %3 caractères.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not imported: a topic holds a text of more than %2 characters.</source>
        <translation>« %1 » n&apos;a pas été importé : un sujet contient un texte de plus de %2 caractères.</translation>
    </message>
</context>
<context>
    <name>XALoadRemindersFromDatabase</name>
    <message>
        <source>untitled</source>
        <translation>sans titre</translation>
    </message>
    <message>
        <source>No project assigned.</source>
        <translation>Aucun projet attribué.</translation>
    </message>
    <message>
        <source>No description available.</source>
        <translation>Aucune description disponible.</translation>
    </message>
    <message>
        <source>Click to open the list of your reminders.</source>
        <translation>Cliquez pour ouvrir la liste de vos rappels.</translation>
    </message>
    <message>
        <source>1 more reminder</source>
        <translation>1 autre rappel</translation>
    </message>
    <message>
        <source>%1 more reminders</source>
        <translation>%1 autres rappels</translation>
    </message>
    <message>
        <source>Due now</source>
        <translation>Échéance maintenant</translation>
    </message>
</context>
<context>
    <name>XAMessageBox</name>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Informative Text</source>
        <translation>Texte d&apos;information</translation>
    </message>
</context>
<context>
    <name>XAPrintManager</name>
    <message>
        <source>Plumdeck Print Manager</source>
        <translation>Impression Plumdeck</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Liste de vérification</translation>
    </message>
    <message>
        <source>Tasksheet</source>
        <translation>Fiche de tâches</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grand</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petit</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Contraste élevé</translation>
    </message>
    <message>
        <source>List Type:</source>
        <translation>Type de liste&#xa0;:</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>Taille des caractères&#xa0;:</translation>
    </message>
    <message>
        <source>Note Size:</source>
        <translation>Taille de note&#xa0;:</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Enregistrer en PDF...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Task List</source>
        <translation>Liste de tâches</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Imprimer le document</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The list could not be printed.</source>
        <translation>La liste n&apos;a pas pu être imprimée.</translation>
    </message>
    <message>
        <source>The printer is not ready.</source>
        <translation>L&apos;imprimante n&apos;est pas prête.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être écrit&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The PDF could not be saved.</source>
        <translation>Le PDF n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2. Choose another folder or name.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être écrit&#xa0;: %2. Choisissez un autre dossier ou nom.</translation>
    </message>
    <message>
        <source>the file could not be written completely</source>
        <translation>le fichier n&apos;a pas pu être écrit entièrement</translation>
    </message>
    <message>
        <source>The list was printed without some of its details.</source>
        <translation>La liste a été imprimée sans certains de ses détails.</translation>
    </message>
    <message>
        <source>The contexts, attachment counts or project names of its tasks could not be read from the database. Check that the database file can be read, then print the list again.</source>
        <translation>Les contextes, le nombre de pièces jointes ou les noms de projet de ses tâches n&apos;ont pas pu être lus dans la base de données. Vérifiez que le fichier de la base de données peut être lu, puis imprimez la liste à nouveau.</translation>
    </message>
</context>
<context>
    <name>XAPrivateCloudSyncController</name>
    <message>
        <source>the reply was too large</source>
        <translation>la réponse était trop volumineuse</translation>
    </message>
    <message>
        <source>server answered %1</source>
        <translation>le serveur a répondu %1</translation>
    </message>
    <message>
        <source>the reply was not from the cloud service</source>
        <translation>la réponse ne venait pas du service Cloud</translation>
    </message>
    <message>
        <source>server not found</source>
        <translation>serveur introuvable</translation>
    </message>
    <message>
        <source>no connection to the server</source>
        <translation>pas de connexion au serveur</translation>
    </message>
    <message>
        <source>no answer from the server</source>
        <translation>pas de réponse du serveur</translation>
    </message>
    <message>
        <source>the server&apos;s certificate was not accepted</source>
        <translation>le certificat du serveur n&apos;a pas été accepté</translation>
    </message>
    <message>
        <source>no network connection</source>
        <translation>pas de connexion réseau</translation>
    </message>
    <message>
        <source>network error %1</source>
        <translation>erreur réseau %1</translation>
    </message>
    <message>
        <source>Sync failed: %1 - retrying</source>
        <translation>Échec de la synchronisation&#xa0;: %1 - nouvel essai</translation>
    </message>
    <message>
        <source>1 change waiting</source>
        <translation>1 modification en attente</translation>
    </message>
    <message>
        <source>%1 changes waiting</source>
        <translation>%1 modifications en attente</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>sans raison indiquée</translation>
    </message>
    <message>
        <source>1 change refused: %1</source>
        <translation>1 modification refusée&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 changes refused: %2</source>
        <translation>%1 modifications refusées&#xa0;: %2</translation>
    </message>
    <message>
        <source>1 change from the cloud not applied: %1</source>
        <translation>1 modification du Cloud non appliquée&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 changes from the cloud not applied: %2</source>
        <translation>%1 modifications du Cloud non appliquées&#xa0;: %2</translation>
    </message>
    <message>
        <source>refused by the cloud service</source>
        <translation>refusée par le service Cloud</translation>
    </message>
    <message>
        <source>could not be saved</source>
        <translation>n&apos;a pas pu être enregistrée</translation>
    </message>
    <message>
        <source>the local data could not be queued for upload</source>
        <translation>les données locales n&apos;ont pas pu être préparées pour l&apos;envoi</translation>
    </message>
    <message>
        <source>1 changed task of a project no longer shared with you was moved to the Inbox</source>
        <translation>1 tâche modifiée d&apos;un projet qui n&apos;est plus partagé avec vous a été déplacée dans la boîte de réception</translation>
    </message>
    <message>
        <source>%1 changed tasks of a project no longer shared with you were moved to the Inbox</source>
        <translation>%1 tâches modifiées d&apos;un projet qui n&apos;est plus partagé avec vous ont été déplacées dans la boîte de réception</translation>
    </message>
    <message>
        <source>the changes waiting to be sent could not be read</source>
        <translation>les modifications en attente n&apos;ont pas pu être lues</translation>
    </message>
    <message>
        <source>the answer was about another record</source>
        <translation>la réponse concernait un autre enregistrement</translation>
    </message>
    <message>
        <source>1 changed task of a project deleted elsewhere was moved to the Inbox</source>
        <translation>1 tâche modifiée d&apos;un projet supprimé ailleurs a été déplacée dans la boîte de réception</translation>
    </message>
    <message>
        <source>%1 changed tasks of a project deleted elsewhere were moved to the Inbox</source>
        <translation>%1 tâches modifiées d&apos;un projet supprimé ailleurs ont été déplacées dans la boîte de réception</translation>
    </message>
    <message>
        <source>A change from the cloud not applied yet: %1 - retrying</source>
        <translation>Une modification du Cloud pas encore appliquée : %1 - nouvel essai</translation>
    </message>
    <message>
        <source>1 project changed here, inside a project deleted elsewhere, was moved to the top of the library</source>
        <translation>1 projet modifié ici, dans un projet supprimé ailleurs, a été déplacé au premier niveau de la bibliothèque</translation>
    </message>
    <message>
        <source>%1 projects changed here, inside a project deleted elsewhere, were moved to the top of the library</source>
        <translation>%1 projets modifiés ici, dans un projet supprimé ailleurs, ont été déplacés au premier niveau de la bibliothèque</translation>
    </message>
    <message>
        <source>1 context changed here, inside a context deleted elsewhere, was moved to the top of the library</source>
        <translation>1 contexte modifié ici, dans un contexte supprimé ailleurs, a été déplacé au premier niveau de la bibliothèque</translation>
    </message>
    <message>
        <source>%1 contexts changed here, inside a context deleted elsewhere, were moved to the top of the library</source>
        <translation>%1 contextes modifiés ici, dans un contexte supprimé ailleurs, ont été déplacés au premier niveau de la bibliothèque</translation>
    </message>
    <message>
        <source>the changes made on this computer could not be read</source>
        <translation>les modifications faites sur cet ordinateur n&apos;ont pas pu être lues</translation>
    </message>
    <message>
        <source>the sync queue could not be written</source>
        <translation>la file de synchronisation n&apos;a pas pu être écrite</translation>
    </message>
    <message>
        <source>1 text from the cloud was longer than the database takes and was shortened here; the cloud keeps it whole</source>
        <translation>1 texte du Cloud était plus long que ce que la base de données accepte et a été raccourci ici ; le Cloud le garde en entier</translation>
    </message>
    <message>
        <source>%1 texts from the cloud were longer than the database takes and were shortened here; the cloud keeps them whole</source>
        <translation>%1 textes du Cloud étaient plus longs que ce que la base de données accepte et ont été raccourcis ici ; le Cloud les garde en entier</translation>
    </message>
    <message>
        <source>1 change from the cloud not taken: the record, or what it holds, was also changed here, and the change made here is what the cloud gets</source>
        <translation>1 modification du Cloud non reprise : l&apos;élément ou son contenu a aussi été modifié ici, et le Cloud reçoit la modification faite ici</translation>
    </message>
    <message>
        <source>%1 changes from the cloud not taken: the records, or what they hold, were also changed here, and the changes made here are what the cloud gets</source>
        <translation>%1 modifications du Cloud non reprises : les éléments ou leur contenu ont aussi été modifiés ici, et le Cloud reçoit les modifications faites ici</translation>
    </message>
</context>
<context>
    <name>XASendMessage</name>
    <message>
        <source>No Mail Program</source>
        <translation>Aucun programme de courrier</translation>
    </message>
    <message>
        <source>There is no mail program set up on this computer to send the message with. Set one up as the desktop&apos;s program for e-mail and try again.</source>
        <translation>Aucun programme de courrier n&apos;est configuré sur cet ordinateur pour envoyer le message. Configurez-en un comme programme de courrier du bureau et réessayez.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>XAStartup</name>
    <message>
        <source>Loading Resources...</source>
        <translation>Chargement des ressources...</translation>
    </message>
    <message>
        <source>Loading Preferences...</source>
        <translation>Chargement des préférences...</translation>
    </message>
    <message>
        <source>Setting up the main window...</source>
        <translation>Préparation de la fenêtre principale...</translation>
    </message>
    <message>
        <source>Establishing Database Connections...</source>
        <translation>Connexion aux bases de données...</translation>
    </message>
</context>
<context>
    <name>XATextEditorHandler</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>XATutorialManager</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The tutorial data is damaged (line %1, column %2).</source>
        <translation>Les données du tutoriel sont endommagées (ligne %1, colonne %2).</translation>
    </message>
    <message>
        <source>The tutorial data is not a property list.</source>
        <translation>Les données du tutoriel ne sont pas une liste de propriétés.</translation>
    </message>
    <message>
        <source>The tutorial data has an unknown version.</source>
        <translation>Les données du tutoriel ont une version inconnue.</translation>
    </message>
    <message>
        <source>The tutorial data is empty.</source>
        <translation>Les données du tutoriel sont vides.</translation>
    </message>
    <message>
        <source>The tutorial entries could not be stored in the database.</source>
        <translation>Les éléments du tutoriel n&apos;ont pas pu être enregistrés dans la base de données.</translation>
    </message>
    <message>
        <source>Tutorial entries already exist</source>
        <translation>Les éléments du tutoriel existent déjà</translation>
    </message>
    <message>
        <source>The tutorial entries cannot be created in a database more than once. There are already entries in this database from the tutorial. To start it again you have to create a new database (Preferences &gt; Storage).</source>
        <translation>Les éléments du tutoriel ne peuvent être créés qu&apos;une fois par base de données. Cette base contient déjà des éléments du tutoriel. Pour le recommencer, créez une nouvelle base de données (Préférences &gt; Stockage).</translation>
    </message>
    <message>
        <source>Tutorial entries created</source>
        <translation>Éléments du tutoriel créés</translation>
    </message>
    <message>
        <source>The tutorial entries have been created in the Plumdeck database. To start the tutorial click on &apos;Tutorial&apos; below or select it from the Help menu at any time.</source>
        <translation>Les éléments du tutoriel ont été créés dans la base de données Plumdeck. Pour commencer le tutoriel, cliquez sur «&#xa0;Tutoriel&#xa0;» ci-dessous ou choisissez-le à tout moment dans le menu Aide.</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutoriel</translation>
    </message>
    <message>
        <source>https://www.brindlewax.com/support</source>
        <translation>https://www.brindlewax.com/support</translation>
    </message>
    <message>
        <source>Some tutorial entries were not created</source>
        <translation>Certains éléments du tutoriel n&apos;ont pas été créés</translation>
    </message>
    <message>
        <source>%1 of %2 tutorial entries have been created in the Plumdeck database; the others could not be stored. To start the tutorial click on &apos;Tutorial&apos; below or select it from the Help menu at any time.</source>
        <translation>%1 éléments du tutoriel sur %2 ont été créés dans la base de données Plumdeck ; les autres n&apos;ont pas pu être enregistrés. Pour commencer le tutoriel, cliquez sur « Tutoriel » ci-dessous ou choisissez-le à tout moment dans le menu Aide.</translation>
    </message>
</context>
<context>
    <name>XAUpdateManager</name>
    <message>
        <source>Plumdeck Update Check</source>
        <translation>Recherche de mises à jour Plumdeck</translation>
    </message>
    <message>
        <source>Newer release available</source>
        <translation>Nouvelle version disponible</translation>
    </message>
    <message>
        <source>You are using release %1. The current release available is %2.&lt;br&gt;&lt;br&gt;Click &apos;Download&apos; to download the current release using your web browser. For more information on changes introduced with the new release, click &apos;Info&apos;.</source>
        <translation>Vous utilisez la version %1. La version actuelle est la %2.&lt;br&gt;&lt;br&gt;Cliquez sur «&#xa0;Télécharger&#xa0;» pour télécharger la version actuelle avec votre navigateur. Pour en savoir plus sur les nouveautés, cliquez sur «&#xa0;Info&#xa0;».</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Latest release installed</source>
        <translation>Dernière version installée</translation>
    </message>
    <message>
        <source>You are already using the latest release of Plumdeck. There is no update available.</source>
        <translation>Vous utilisez déjà la dernière version de Plumdeck. Aucune mise à jour n&apos;est disponible.</translation>
    </message>
    <message>
        <source>No update server is set up, so no newer release can be looked for.</source>
        <translation>Aucun serveur de mises à jour n&apos;est configuré : impossible de rechercher une version plus récente.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Échec de la recherche de mises à jour</translation>
    </message>
    <message>
        <source>The update server could not answer (HTTP %1). Please try again later.</source>
        <translation>Le serveur de mises à jour n&apos;a pas pu répondre (HTTP %1). Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1). Please try again later.</source>
        <translation>Le serveur de mises à jour est injoignable (%1). Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>The update server sent no version information. Please try again later.</source>
        <translation>Le serveur de mises à jour n&apos;a envoyé aucune information de version. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>The update server did not answer in time. Please try again later.</source>
        <translation>Le serveur de mises à jour n&apos;a pas répondu à temps. Veuillez réessayer plus tard.</translation>
    </message>
</context>
<context>
    <name>XAWebBrowser</name>
    <message>
        <source>No Web Browser</source>
        <translation>Aucun navigateur web</translation>
    </message>
    <message>
        <source>There is no web browser set up on this computer to open %1. Set one up as the desktop&apos;s program for web pages, or open the address in a browser yourself.</source>
        <translation>Aucun navigateur web n&apos;est configuré sur cet ordinateur pour ouvrir %1. Configurez-en un comme programme du bureau pour les pages web, ou ouvrez l&apos;adresse vous-même dans un navigateur.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
