// Walks the main tree built with every switch and right, and checks two listings against it:
// every frame and list class its displays name (what the screens still to come must register),
// and the table of addresses in docs/architecture.md. The conditions in the table are found by
// turning the switches and rights off, alone then by pairs, so the table says what the code
// does. ORV_REGENERER_DOCS=1 rewrites the table instead of comparing it.

#include "display/principal/groupes/ArbrePrincipal.h"
#include "display/principal/onglets/MondeArbreFactice.h"
#include "display/principal/onglets/ListeEtAffichageOV.h"

#include "display/arbre/CadreProvisoire.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/cadres/FicheAffichageNulle.h"
#include "display/moteur/GroupesDeTravailClientGraphiqueOV.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <set>

namespace orv {
namespace {

using test::TMondeArbreFactice;
using D = TypeDroitArbre;

// One thing a node's visibility may depend on: the name printed in the table, and the action that
// takes it away from the fake context.
struct TFacteur
{
    const char* Nom;
    std::function<void(TMondeArbreFactice&)> Retirer;
};

// Four switches, then thirteen rights: 17 factors in a fixed order. That order is also the order
// of the names in a condition's text, so moving an entry changes the generated table.
std::vector<TFacteur> Facteurs()
{
    std::vector<TFacteur> f{
        {"GestionParEleves", [](TMondeArbreFactice& c) { c.Eleves = false; }},
        {"ModulesEtCursusActives", [](TMondeArbreFactice& c) { c.Modules = false; }},
        {"CFAActive", [](TMondeArbreFactice& c) { c.CFA = false; }},
        {"GestionDemandeReservation", [](TMondeArbreFactice& c) { c.Demandes = false; }},
    };
    // The position of a name is cast to the enumeration below, so this list must follow the
    // numeric values of TypeDroitArbre: "CoursConsult", at index 2, goes with the removal of D(2).
    // A right inserted in the enumeration but not here would shift the names onto the wrong
    // rights.
    const char* droits[] = {"EnseignantsConsult", "EnseignantsOccConsult", "CoursConsult", "ServicesProfsConsult",
                            "ServicesClassesConsult", "ServicesMatiereConsult", "ServicesSallesConsult",
                            "ActivationImpressions", "ActivationEnvoiMails", "ActivationEmissionSMS",
                            "ReservationDeSalle", "RechercheDeSalle", "AutoriserAccesAbsences"};
    // The index is captured by value, since the action runs long after the loop variable is gone.
    for (int d = 0; d < int(std::size(droits)); ++d)
        f.push_back({droits[d], [d](TMondeArbreFactice& c) { c.Droits.erase(D(d)); }});
    return f;
}

// The node's own condition, as its update handler decides it: the factors it needs, or the
// pairs of which it needs one; empty when it has none.
QString Condition(TObjetAffichage& ANoeud, TMondeArbreFactice& AContexte)
{
    if (!ANoeud.OnUpdate)
        return {};
    // Runs the handler once with the given factors removed and tells whether the node stays
    // visible. The context is altered in place, not through a copy, because the handler receives
    // no context argument and can only see the one the tree was built with. The saved copy is put
    // back before returning, so probes do not add up.
    auto visibleSans = [&](std::initializer_list<const TFacteur*> ARetires) {
        TMondeArbreFactice sauve = AContexte;
        // Set before the removals, otherwise it would undo the removal of
        // GestionDemandeReservation.
        AContexte.Demandes = true;
        for (const TFacteur* f : ARetires)
            f->Retirer(AContexte);
        // Put back to true for each probe, so that a handler which leaves the flags alone does not
        // inherit the result of the probe before.
        ANoeud.Visible = true;
        ANoeud.Actif = true;
        bool change = false;
        ANoeud.OnUpdate(nullptr, ANoeud, change);
        const bool visible = ANoeud.Visible;
        AContexte = sauve;
        return visible;
    };
    const std::vector<TFacteur> facteurs = Facteurs();
    QStringList et;
    // A factor whose removal alone hides the node is one it cannot do without, hence the names
    // joined by " et ".
    for (const TFacteur& f : facteurs)
        if (!visibleSans({&f}))
            et << QString::fromLatin1(f.Nom);
    // Pairs are tried only when no single removal hides the node; a pair holding a needed factor
    // would otherwise be reported as a choice.
    if (!et.isEmpty())
        return et.join(QStringLiteral(" et "));
    QStringList ou;
    // Here neither factor hides the node alone, so a pair that does means either one is enough.
    // Starting j at i + 1 tries each pair once: 17 factors make 136 pairs.
    for (size_t i = 0; i < facteurs.size(); ++i)
        for (size_t j = i + 1; j < facteurs.size(); ++j)
            if (!visibleSans({&facteurs[i], &facteurs[j]}))
                ou << QStringLiteral("%1 ou %2").arg(QString::fromLatin1(facteurs[i].Nom), QString::fromLatin1(facteurs[j].Nom));
    return ou.join(QStringLiteral(", "));
}

QString Cellule(const QString& ATexte)
{
    return ATexte.isEmpty() ? QStringLiteral("—") : ATexte;
}

// Builds one row per display, in tree order. The context is declared before the tree and so is
// destroyed after it, which keeps it alive for the handlers that read it.
QString TableAdresses()
{
    TMondeArbreFactice contexte;
    contexte.Demandes = true;
    contexte.AncienneGrille = true;
    TGroupesDeTravailClientGraphiqueOV racine;
    RemplirArbrePrincipal(racine, contexte);
    QString table = QStringLiteral("| adresse | cadre | liste | condition |\n|---|---|---|---|\n");
    for (int g = 0; g < racine.Nombre(); ++g) {
        TGroupeDeTravail* groupe = racine.GetGroupeDeTravail(g);
        // Worked out once per group, and likewise once per tab, then repeated in the row of each
        // display beneath.
        const QString conditionGroupe = Condition(*groupe, contexte);
        for (int o = 0; o < groupe->Onglets().Nombre(); ++o) {
            TOnglet* onglet = groupe->Onglets().GetOnglet(o);
            const QString conditionOnglet = Condition(*onglet, contexte);
            for (int a = 0; a < onglet->Affichages().Nombre(); ++a) {
                auto* affichage = dynamic_cast<TListeEtAffichageOV*>(onglet->Affichages().GetAffichage(a));
                QStringList conditions;
                // Joined from the outside in: group, tab, display. A choice is bracketed only when
                // another condition precedes it: "CFAActive" on the group and "A ou B" on the
                // display give "CFAActive ; (A ou B)", while "A ou B" alone stays bare.
                for (const QString& c : {conditionGroupe, conditionOnglet, Condition(*affichage, contexte)})
                    if (!c.isEmpty())
                        conditions << (c.contains(QLatin1String(" ou ")) && conditions.size() ? QStringLiteral("(%1)").arg(c) : c);
                // The four texts go to a single arg call, so a percent sign inside one of them is
                // not taken for a place marker. Each row ends with a newline, which leaves the
                // closing marker of the document on its own line.
                table += QStringLiteral("| %1 | %2 | %3 | %4 |\n")
                             .arg(affichage->IDComplet(), affichage->ClassAffichage,
                                  Cellule(affichage->ClassListePrimaire), Cellule(conditions.join(QStringLiteral(" ; "))));
            }
        }
    }
    return table;
}

TEST(TableAdresses, ClassesDeCadresEtDeListes)
{
    TMondeArbreFactice contexte;
    contexte.Demandes = true;
    contexte.AncienneGrille = true;
    TGroupesDeTravailClientGraphiqueOV racine;
    RemplirArbrePrincipal(racine, contexte);
    bool change = false;
    // The class names are gathered after this call, so the list describes the tree as an update
    // leaves it.
    racine.Update(nullptr, change);
    // The set drops duplicates and sorts, since many displays may share a frame.
    std::set<QString> classes;
    for (int g = 0; g < racine.Nombre(); ++g)
        for (int o = 0; o < racine.GetGroupeDeTravail(g)->Onglets().Nombre(); ++o) {
            const TOnglet* onglet = racine.GetGroupeDeTravail(g)->Onglets().GetOnglet(o);
            for (int a = 0; a < onglet->Affichages().Nombre(); ++a) {
                const TSXAffichage* affichage = dynamic_cast<const TSXAffichage*>(onglet->Affichages().GetAffichage(a));
                // The secondary list class counts here too, although the table has no column for
                // it.
                for (const QString& c : {affichage->ClassListePrimaire, affichage->ClassListeSecondaire, affichage->ClassAffichage})
                    if (!c.isEmpty())
                        classes.insert(c);
            }
        }
    // Must be kept in the set's order, which compares character codes: capitals come before small
    // letters, so "TFicheOVSMSEnvoye" precedes "TFichelisteMatiere". A new name added at the end
    // would fail the comparison even if the class exists.
    const QStringList attendues = {
        QStringLiteral("TFicRechercheSallesLibres"), QStringLiteral("TFicheAffEleves"),
        QStringLiteral("TFicheAffEquipePedagogique"), QStringLiteral("TFicheAffLstParties"),
        QStringLiteral("TFicheAffichageApportMatiere"), QStringLiteral("TFicheAffichageComposantes"),
        QStringLiteral("TFicheAffichageContraintesMatiere"), QStringLiteral("TFicheAffichageCourrier"),
        QStringLiteral("TFicheAffichageCoursDeRessource"), QStringLiteral("TFicheAffichageCursus"),
        QStringLiteral("TFicheAffichageDebutCours"), QStringLiteral("TFicheAffichageDomaineDePresence"),
        QStringLiteral("TFicheAffichageDonneeGrilleOzM"), QStringLiteral("TFicheAffichageFeuilleAppel"),
        QStringLiteral("TFicheAffichageGrilleAbsence"), QStringLiteral("TFicheAffichageGrilleIndispo"),
        QStringLiteral("TFicheAffichageGrilleIndispoCours"), QStringLiteral("TFicheAffichageGrilleOZM"),
        QStringLiteral("TFicheAffichageGrilleOZMDemandeReservation"),
        QStringLiteral("TFicheAffichageGrillePlanningGeneral"),
        QStringLiteral("TFicheAffichageGrillePlanningHebdomadaire"),
        QStringLiteral("TFicheAffichageGrillePlanningRessource"), QStringLiteral("TFicheAffichageInfosEleve"),
        QStringLiteral("TFicheAffichageInfosProfIdent"), QStringLiteral("TFicheAffichageLettreEnvoyee"),
        QStringLiteral("TFicheAffichageLiens"), QStringLiteral("TFicheAffichageMatierePerso"),
        QStringLiteral("TFicheAffichageModule"), QStringLiteral("TFicheAffichageNulle"),
        QStringLiteral("TFicheAffichageOccupationMatiere"), QStringLiteral("TFicheAffichageParties"),
        QStringLiteral("TFicheAffichageProgramme"), QStringLiteral("TFicheAffichageReleveAbsences"),
        QStringLiteral("TFicheAffichageSMS"), QStringLiteral("TFicheAffichageServices"),
        QStringLiteral("TFicheAppelsNonFaits"), QStringLiteral("TFicheGeneration"),
        QStringLiteral("TFicheListeAbsenceEleve"), QStringLiteral("TFicheListeClasse"),
        QStringLiteral("TFicheListeCourriers"), QStringLiteral("TFicheListeCours2"),
        QStringLiteral("TFicheListeCoursAppelOblig"), QStringLiteral("TFicheListeCoursManques"),
        QStringLiteral("TFicheListeCursus"), QStringLiteral("TFicheListeDemandeReservation"),
        QStringLiteral("TFicheListeEcartsT3ProfesseursCFA"), QStringLiteral("TFicheListeElevesSelection"),
        QStringLiteral("TFicheListeEtudiants"), QStringLiteral("TFicheListeGroupe"),
        QStringLiteral("TFicheListeLettresEnvoyees"), QStringLiteral("TFicheListeModules"),
        QStringLiteral("TFicheListeParents"), QStringLiteral("TFicheListeProfesseur"),
        QStringLiteral("TFicheListeProfesseursCFA"), QStringLiteral("TFicheListeSMS"),
        QStringLiteral("TFicheListeSalle"), QStringLiteral("TFicheListeSallesTauxOccupation"),
        QStringLiteral("TFicheListeSuiviDeDemandes"), QStringLiteral("TFicheOVSMSEnvoye"),
        QStringLiteral("TFicheSuiviHebdomadaireCFA"), QStringLiteral("TFichelisteMatiere"),
        QStringLiteral("TFrameSelecteurPromotionsProfesseurs"),
    };
    // Compared as one text with a name per line, so a failure shows which lines differ.
    EXPECT_EQ(QStringList(classes.begin(), classes.end()).join(QLatin1Char('\n')).toStdString(),
              attendues.join(QLatin1Char('\n')).toStdString());

    // Until their screens register, every class but the empty frame gives the placeholder.
    TRegistreClassesCadres registre;
    TFicheAffichageNulle::Enregistrer(registre);
    QWidget proprietaire;
    for (const QString& c : attendues) {
        QWidget* cadre = registre.Creer(c, &proprietaire);
        ASSERT_NE(cadre, nullptr) << c.toStdString();
        // Checks both directions: the registered empty frame must not be a placeholder, and each
        // other name must give one.
        EXPECT_EQ(dynamic_cast<TCadreProvisoire*>(cadre) != nullptr, c != QLatin1String("TFicheAffichageNulle"))
            << c.toStdString();
    }
}

TEST(TableAdresses, DocumentationAJour)
{
    // The opening marker includes its newline, so the table starts on the next line. The file is
    // read without newline translation, so a carriage return after the marker would keep it from
    // being found.
    const QString debut = QStringLiteral("<!-- adresses de l'arbre principal: début -->\n");
    const QString fin = QStringLiteral("<!-- adresses de l'arbre principal: fin -->");
    // With the variable unset the name is empty, the opening fails and the test stops there.
    QFile fichier(qEnvironmentVariable("ORV_FICHIER_ARCHITECTURE"));
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    QString texte = QString::fromUtf8(fichier.readAll());
    // Closed here because the same object is opened again for writing below, and QFile refuses to
    // open twice.
    fichier.close();
    const qsizetype i = texte.indexOf(debut);
    const qsizetype j = texte.indexOf(fin);
    ASSERT_GE(i, 0);
    ASSERT_GT(j, i);
    const QString table = TableAdresses();
    // Only the presence of the variable counts; any value, even an empty one, rewrites the table.
    if (qEnvironmentVariableIsSet("ORV_REGENERER_DOCS")) {
        // Replaces just what lies between the markers, which remain for the next run. The opening
        // marker is 46 characters long, so with i = 1000 and j = 5000 the span starts at 1046 and
        // covers 3954 characters. Positions count characters of the decoded text, not bytes of the
        // file.
        texte.replace(i + debut.size(), j - i - debut.size(), table);
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate));
        fichier.write(texte.toUtf8());
        return;
    }
    EXPECT_EQ(texte.mid(i + debut.size(), j - i - debut.size()).toStdString(), table.toStdString())
        << "run the test with ORV_REGENERER_DOCS=1 to write the table";
}

} // namespace
} // namespace orv
