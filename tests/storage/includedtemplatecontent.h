/*
 * Builds four sample project trees of tasks, subtasks and sub-projects in a chosen language, from
 * literals in the code. templatesFor turns the language code into a column number that two helpers
 * share: one looks English wording up in a common table, the other chooses among three literals
 * given on the spot. The makers action, information and decision turn the words into Task values,
 * which nest into Project and then Template. The language list and the table are built on first
 * use and afterwards only read, while the trees are built afresh at each call.
 */
#pragma once

// What the included project templates hold, per language. scripts/make-templates writes them from
// this with the program's own export; tst_templates checks that the shipped files still hold it.

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace IncludedTemplates {

// One entry of a task list, with its subtasks. The makers below fill it by position, so a field
// added or moved here must be added or moved in their braces too. Type and duration are both int,
// so the compiler would not notice if they were swapped.
struct Task
{
    // The finished text in the chosen language, no longer a key for the wording table.
    QString name;
    // The makers write these numbers as plain literals, so a new meaning here has to be carried
    // over there.
    int taskType = 0;   // 0 action, 1 information, 2 decision
    // Kept as written and not summed from the subtasks: "Prepare desk and equipment" has 60, while
    // its two subtasks give 30 + 15 = 45.
    int duration = 0;   // minutes; 0 for none
    // Filled by information() alone; the other two makers leave it a null string.
    QString comment;
    // std::vector may hold the type that is still being declared (since C++17). Children are held
    // by value, so copying a task copies the whole branch below it.
    std::vector<Task> subtasks;
};

// A node of the project tree, filled by position as name, tasks, sub-projects. The innermost
// projects below end in an empty pair of braces, meaning no further level.
struct Project
{
    QString name;
    // Only the tasks directly under this project; those of a sub-project sit in that sub-project's
    // own list.
    std::vector<Task> tasks;
    std::vector<Project> subprojects;
};

// Ties a project tree to its entry in the template browser. The project has a name of its own
// because the title can differ: the French title is "Déménagement [FR]", the project inside is
// "Déménagement".
struct Template
{
    // The same for all languages, as templatesFor writes it as a fixed literal while title and
    // file go through pick.
    QString uid;     // the entry's uid in Templates.plist
    QString title;   // shown in the template browser
    // Has to match the file name character for character. The French names have a blank between
    // date and time where the English and German ones have an underscore.
    QString file;    // the template file in the language's folder
    Project project;
};

inline Task action(const QString &name, int minutes = 0, std::vector<Task> subtasks = {})
{
    // subtasks arrives by value and is moved on, so the branch is not copied a second time here.
    return { name, 0, minutes, QString(), std::move(subtasks) };
}

// Takes no minutes and no subtasks: the duration is always 0, and the text goes into the comment.
inline Task information(const QString &name, const QString &comment)
{
    return { name, 1, 0, comment, {} };
}

// Without minutes the duration is 0, which stands for none, as with "Choose a mentor".
inline Task decision(const QString &name, int minutes = 0)
{
    return { name, 2, minutes, QString(), {} };
}

inline const QStringList &languages()
{
    // The position decides which translation is read, so English stays first and the rest keep the
    // order of the strings in the table below. A fourth language needs a third string in each
    // table entry and a further case in pick, which answers French for any column above 0.
    static const QStringList list { QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr") };
    return list;
}

// The German and French wording of every English text below.
inline const QHash<QString, QStringList> &translations()
{
    // Maps the English text to German and French, in that order. The lookup compares whole texts
    // including punctuation, so an English text changed in a tree must be changed here as well. A
    // key listed twice keeps its later entry; a text used by several templates needs just one.
    static const QHash<QString, QStringList> table {
        // Out of Office
        { "Agree on the dates of your absence with your team", { "Abwesenheit mit dem Team abstimmen", "Convenir des dates d'absence avec l'équipe" } },
        { "Enter the absence in the shared calendar", { "Abwesenheit im gemeinsamen Kalender eintragen", "Inscrire l'absence dans le calendrier partagé" } },
        { "Before you leave", { "Vor der Abwesenheit", "Avant le départ" } },
        { "Choose a stand-in", { "Vertretung festlegen", "Choisir un remplaçant" } },
        { "Hand over open tasks", { "Offene Aufgaben übergeben", "Transmettre les tâches en cours" } },
        { "List open tasks and deadlines", { "Offene Aufgaben und Termine auflisten", "Lister les tâches en cours et les échéances" } },
        { "Brief your stand-in", { "Vertretung einweisen", "Informer le remplaçant" } },
        { "Tell customers and partners about your absence", { "Kunden und Partner informieren", "Prévenir les clients et partenaires" } },
        { "Set up the automatic e-mail reply", { "Abwesenheitsnotiz einrichten", "Activer la réponse automatique" } },
        { "Forward your phone", { "Telefon umleiten", "Transférer le téléphone" } },
        { "Leave contact details for urgent cases", { "Erreichbarkeit für Notfälle hinterlegen", "Laisser un contact pour les urgences" } },
        { "Who may call you, and on which number.", { "Wer Sie anrufen darf, und unter welcher Nummer.", "Qui peut vous appeler, et à quel numéro." } },
        { "After your return", { "Nach der Rückkehr", "Au retour" } },
        { "Switch off the automatic e-mail reply", { "Abwesenheitsnotiz abschalten", "Désactiver la réponse automatique" } },
        { "Catch up with your stand-in", { "Übergabe mit der Vertretung", "Faire le point avec le remplaçant" } },
        { "Go through mail and messages", { "Post und Nachrichten durchsehen", "Traiter le courrier et les messages" } },
        // New Coworker
        { "Announce the new coworker to the company", { "Neuen Mitarbeiter im Unternehmen ankündigen", "Annoncer l'arrivée du nouveau collègue" } },
        { "Before the first day", { "Vor dem ersten Tag", "Avant le premier jour" } },
        { "Prepare desk and equipment", { "Arbeitsplatz und Ausstattung vorbereiten", "Préparer le poste de travail" } },
        { "Computer and phone", { "Computer und Telefon", "Ordinateur et téléphone" } },
        { "Keys and access card", { "Schlüssel und Zugangskarte", "Clés et badge d'accès" } },
        { "Create accounts for e-mail, network and applications", { "Zugänge für E-Mail, Netzwerk und Programme anlegen", "Créer les comptes e-mail, réseau et applications" } },
        { "Plan the first week", { "Erste Woche planen", "Planifier la première semaine" } },
        { "Choose a mentor", { "Paten bestimmen", "Désigner un parrain" } },
        { "First day", { "Erster Tag", "Premier jour" } },
        { "Welcome and introduce to the team", { "Begrüßen und dem Team vorstellen", "Accueillir et présenter à l'équipe" } },
        { "Show the building and the workplace", { "Gebäude und Arbeitsplatz zeigen", "Faire visiter les locaux" } },
        { "Explain safety and data protection rules", { "Sicherheits- und Datenschutzregeln erklären", "Expliquer les règles de sécurité et de protection des données" } },
        { "First months", { "Erste Monate", "Premiers mois" } },
        { "Feedback talk after four weeks", { "Feedbackgespräch nach vier Wochen", "Entretien de suivi après quatre semaines" } },
        { "Review at the end of the probation period", { "Gespräch zum Ende der Probezeit", "Bilan à la fin de la période d'essai" } },
        // Doing a Presentation
        { "Define goal and audience", { "Ziel und Publikum festlegen", "Définir l'objectif et le public" } },
        { "Content", { "Inhalt", "Contenu" } },
        { "Collect material", { "Material sammeln", "Rassembler la documentation" } },
        { "Write an outline", { "Gliederung schreiben", "Rédiger le plan" } },
        { "Create the slides", { "Folien erstellen", "Créer les diapositives" } },
        { "Title and agenda", { "Titel und Agenda", "Titre et ordre du jour" } },
        { "Main part", { "Hauptteil", "Partie principale" } },
        { "Summary and next steps", { "Zusammenfassung und nächste Schritte", "Synthèse et prochaines étapes" } },
        { "Logistics", { "Organisation", "Logistique" } },
        { "Book the room", { "Raum reservieren", "Réserver la salle" } },
        { "Check projector and adapters", { "Beamer und Adapter prüfen", "Vérifier le projecteur et les adaptateurs" } },
        { "Send the invitations", { "Einladungen verschicken", "Envoyer les invitations" } },
        { "Bring a backup copy of the slides", { "Sicherungskopie der Folien mitnehmen", "Prévoir une copie de secours des diapositives" } },
        { "On a USB stick and in the cloud.", { "Auf einem USB-Stick und in der Cloud.", "Sur une clé USB et dans le cloud." } },
        { "Rehearse the presentation", { "Vortrag proben", "Répéter la présentation" } },
        { "Send the slides to the participants", { "Folien an die Teilnehmer schicken", "Envoyer les diapositives aux participants" } },
        // Moving
        { "Planning", { "Planung", "Préparation" } },
        { "Set the moving date", { "Umzugstermin festlegen", "Fixer la date du déménagement" } },
        { "Give notice on the old flat", { "Alte Wohnung kündigen", "Donner congé pour l'ancien logement" } },
        { "Get quotes from moving companies", { "Angebote von Umzugsfirmen einholen", "Demander des devis aux déménageurs" } },
        { "Choose a moving company", { "Umzugsfirma auswählen", "Choisir un déménageur" } },
        { "Packing", { "Packen", "Cartons" } },
        { "Get boxes and packing material", { "Kartons und Packmaterial besorgen", "Se procurer cartons et matériel d'emballage" } },
        { "Pack room by room", { "Zimmer für Zimmer packen", "Emballer pièce par pièce" } },
        { "Kitchen", { "Küche", "Cuisine" } },
        { "Living room", { "Wohnzimmer", "Salon" } },
        { "Bedroom", { "Schlafzimmer", "Chambre" } },
        { "Label the boxes with their target room", { "Kartons mit dem Zielraum beschriften", "Étiqueter les cartons avec la pièce de destination" } },
        { "Paperwork", { "Behörden und Verträge", "Démarches" } },
        { "Register the new address", { "Neue Adresse anmelden", "Déclarer la nouvelle adresse" } },
        { "Have the mail forwarded", { "Nachsendeauftrag stellen", "Faire suivre le courrier" } },
        { "Tell bank, insurance and employer the new address", { "Bank, Versicherung und Arbeitgeber die neue Adresse mitteilen", "Communiquer la nouvelle adresse à la banque, l'assurance et l'employeur" } },
        { "Move electricity, internet and phone contracts", { "Strom-, Internet- und Telefonverträge ummelden", "Transférer les contrats d'électricité, d'internet et de téléphone" } },
        { "Moving day", { "Umzugstag", "Jour du déménagement" } },
        { "Read the meters", { "Zählerstände ablesen", "Relever les compteurs" } },
        { "Hand over the keys of the old flat", { "Schlüssel der alten Wohnung übergeben", "Rendre les clés de l'ancien logement" } },
        { "Check the new flat for damage", { "Neue Wohnung auf Schäden prüfen", "Vérifier l'état du nouveau logement" } },
    };
    return table;
}

// The templates of one language. Missing words are reported through missing (the test fails on
// them) and kept in English.
inline std::vector<Template> templatesFor(const QString &language, QStringList *missing = nullptr)
{
    // "en" is at 0 and gives -1, "de" gives 0 and "fr" gives 1. A language not in the list is
    // found at -1 and gives -2, which is treated like English and reports nothing.
    const int column = languages().indexOf(language) - 1;
    // Translates one text of the trees. English returns before the table is searched, so a text
    // without an entry shows up only when German or French is asked for.
    const auto t = [&](const char *english) {
        const QString text = QString::fromUtf8(english);
        if (column < 0)
            return text;
        const auto found = translations().constFind(text);
        // Both calls return the same static table, which is what makes comparing their iterators
        // valid.
        if (found == translations().constEnd()) {
            // A caller that wants only the trees passes no list. Each failed lookup adds an entry,
            // so a text used twice would be listed twice.
            if (missing)
                missing->append(text);
            // Going on with the English text keeps the tree complete, so one call can gather all
            // the gaps instead of stopping at the first.
            return text;
        }
        // Needs both strings in the entry: with only the German one, at(1) for French would be out
        // of range and would not be reported through missing.
        return found->at(column);
    };
    // For titles, project names and file names, whose three forms stand side by side at the call.
    // They bypass the table, so a wrong one is not reported through missing.
    const auto pick = [&](const char *en, const char *de, const char *fr) {
        return QString::fromUtf8(column < 0 ? en : column == 0 ? de : fr);
    };

    // The braces read uid, title, file, then the project as name, direct tasks and sub-projects;
    // each sub-project repeats that pattern. "Hand over open tasks" has 60 minutes, here equal to
    // its two subtasks of 30.
    Template outOfOffice {
        QStringLiteral("ActionListHTMLMail2"),
        pick("Out of Office", "Abwesenheit aus Büro (Urlaub)", "Absent du bureau [FR]"),
        pick("OutOfOffice_2013-08-26_13-40-58.pltb", "Abwesenheit_2013-08-25_17-31-52.pltb", "Absent_du_bureau_2017-02-26 20-23.pltb"),
        { pick("Out of Office", "Abwesenheit aus Büro (Urlaub)", "Absent du bureau"),
          { action(t("Agree on the dates of your absence with your team"), 15),
            action(t("Enter the absence in the shared calendar"), 5) },
          { { t("Before you leave"),
              { decision(t("Choose a stand-in"), 15),
                action(t("Hand over open tasks"), 60,
                       { action(t("List open tasks and deadlines"), 30), action(t("Brief your stand-in"), 30) }),
                action(t("Tell customers and partners about your absence"), 20),
                action(t("Set up the automatic e-mail reply"), 5), action(t("Forward your phone"), 5),
                information(t("Leave contact details for urgent cases"), t("Who may call you, and on which number.")) },
              {} },
            { t("After your return"),
              { action(t("Switch off the automatic e-mail reply"), 5), action(t("Catch up with your stand-in"), 30),
                action(t("Go through mail and messages"), 60) },
              {} } } }
    };

    // One task sits directly under the project and the rest are spread over three sub-projects. A
    // parent's minutes and those of its subtasks are separate literals, so changing one leaves the
    // other as it is.
    Template newCoworker {
        QStringLiteral("ActionListFull"),
        pick("New Coworker", "Einführung neuer Mitarbeiter", "Nouveau collègue [FR]"),
        pick("NewCoworker_2013-08-26_15-43-20.pltb", "NeuerMitarbeiter_2013-08-25_23-06-12.pltb", "Nouveau_collegue_2017-02-26 20-23.pltb"),
        { pick("New Coworker", "Einführung neuer Mitarbeiter", "Nouveau collègue"),
          { action(t("Announce the new coworker to the company"), 10) },
          { { t("Before the first day"),
              { action(t("Prepare desk and equipment"), 60,
                       { action(t("Computer and phone"), 30), action(t("Keys and access card"), 15) }),
                action(t("Create accounts for e-mail, network and applications"), 30), action(t("Plan the first week"), 45),
                decision(t("Choose a mentor")) },
              {} },
            { t("First day"),
              { action(t("Welcome and introduce to the team"), 30), action(t("Show the building and the workplace"), 30),
                action(t("Explain safety and data protection rules"), 30) },
              {} },
            { t("First months"),
              { action(t("Feedback talk after four weeks"), 45), decision(t("Review at the end of the probation period"), 60) },
              {} } } }
    };

    // Three tasks belong to the project itself, beside the two sub-projects. "Create the slides"
    // has 240 minutes, matching 30 + 180 + 30 in its subtasks.
    Template presentation {
        QStringLiteral("ActionTableRACI"),
        pick("Doing a Presentation", "Einen Vortrag halten", "Faire une présentation [FR]"),
        pick("DoingPresentation_2013-08-27_08-53-52.pltb", "VortragHalten_2013-08-26_09-07-44.pltb",
             "Faire_une_presentation_2017-02-26 20-23.pltb"),
        { pick("Doing a Presentation", "Einen Vortrag halten", "Faire une présentation"),
          { action(t("Define goal and audience"), 30), action(t("Rehearse the presentation"), 60),
            action(t("Send the slides to the participants"), 10) },
          { { t("Content"),
              { action(t("Collect material"), 120), action(t("Write an outline"), 60),
                action(t("Create the slides"), 240,
                       { action(t("Title and agenda"), 30), action(t("Main part"), 180),
                         action(t("Summary and next steps"), 30) }) },
              {} },
            { t("Logistics"),
              { action(t("Book the room"), 10), action(t("Check projector and adapters"), 15),
                action(t("Send the invitations"), 15),
                information(t("Bring a backup copy of the slides"), t("On a USB stick and in the cloud.")) },
              {} } } }
    };

    // No task sits directly under this project, hence the empty braces after its name. They must
    // stay, because the list that follows would otherwise take the place of the tasks. "Pack room
    // by room" has 480 minutes, matching 180 + 150 + 150.
    Template moving {
        QStringLiteral("ActionTableFull"),
        pick("Moving", "Umzug", "Déménagement [FR]"),
        pick("Moving_2013-08-26_13-56-19.pltb", "Umzug_2013-08-23_10-35-50.pltb", "Demenagement_2017-02-26 20-22.pltb"),
        { pick("Moving", "Umzug", "Déménagement"),
          {},
          { { t("Planning"),
              { decision(t("Set the moving date")), action(t("Give notice on the old flat"), 30),
                action(t("Get quotes from moving companies"), 60), decision(t("Choose a moving company"), 30) },
              {} },
            { t("Packing"),
              { action(t("Get boxes and packing material"), 60),
                action(t("Pack room by room"), 480,
                       { action(t("Kitchen"), 180), action(t("Living room"), 150), action(t("Bedroom"), 150) }),
                action(t("Label the boxes with their target room"), 30) },
              {} },
            { t("Paperwork"),
              { action(t("Register the new address"), 60), action(t("Have the mail forwarded"), 15),
                action(t("Tell bank, insurance and employer the new address"), 45),
                action(t("Move electricity, internet and phone contracts"), 60) },
              {} },
            { t("Moving day"),
              { action(t("Read the meters"), 15), action(t("Hand over the keys of the old flat"), 30),
                action(t("Check the new flat for damage"), 30) },
              {} } } }
    };

    // The order is the same for each language, so trees of two languages can be matched by
    // position as well as by uid. The returned vector holds copies of the four and shares nothing
    // with later calls.
    return { outOfOffice, newCoworker, presentation, moving };
}

} // namespace IncludedTemplates
