// The print catalogue: display keys made and cut as one table, entries found first-registered
// and compared with or without case as their lists say, settings trees per property key (the same
// on each call, dropped by Reinitialiser and under the developer option, copied whole), the
// comparison of two trees, and a dialog opened as the program opens every print: with or without
// a printer, with nothing to print, with its printed columns, its settings saved when they
// changed, and the supervision of web pages after a publication.

#include "printing/listes/DefinitionImpressionClientOV.h"

#include "business/relations/AccesUtilisateur.h"
#include "business/testing/BaseEssaiRelations.h"
#include "core/objet/DictionnaireExtensions.h"
#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/dialogues/RegistreFichesImpression.h"
#include "printing/listes/EntreesCatalogueImpression.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/testing/FicheImpressionEssai.h"
#include "printing/testing/ImprimantesEssai.h"
#include "runtime/options/OptionsWrapperDebug.h"
#include "timetable/testing/GlobalesEssai.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace orv;

namespace {

using L = TypeEnumereListe;

// The program's catalogue, counting its saves in place of writing the user's print format.
class TCatalogueCompteur : public TDefinitionImpressionClientOV
{
public:
    using TDefinitionImpressionClientOV::TDefinitionImpressionClientOV;
    TStatut SauverProprietes() override
    {
        ++Sauvegardes;
        return TStatut::Succes();
    }
    int Sauvegardes = 0;
};

// A catalogue over printers, messages, a registry and a current display of the test's own.
class CatalogueImpressionEssai : public ::testing::Test
{
protected:
    CatalogueImpressionEssai()
    {
        TContexteDefinitionImpression c;
        c.Imprimantes = &Imprimantes;
        c.Informer = [this](const QString& AMessage, const QString& ATitre) { Messages << ATitre + u'|' + AMessage; };
        c.ReinitialisationParametres = [this] { return Reinitialisation; };
        c.Fiches = &Fiches;
        c.IdentifiantAffichage = [this](int32_t ANiveau) { return ANiveau == 1 ? Onglet : Affichage; };
        c.SaisieIndispoEnPlanning = [this] { return IndispoEnPlanning; };
        c.Fenetre = [this] { return &Fenetre; };
        c.OuvrirSupervisionPagesWeb = [this] { ++Supervisions; };
        c.RessourcesGrilleCours = [this] { return RessourcesGrille; };
        Catalogue = CreerPartage<TCatalogueCompteur>(std::move(c));
        // The test's dialog stands for its own class and for the classes of the program's
        // entries the tests open (teacher's timetable and its publication, teachers' list).
        for (const char* classe : {test::TFicheImpressionEssai::NomClasse, "TFicheImpressionEmploi", "TFicheImpEnseignantListe"})
            Fiches.Enregistrer(QString::fromLatin1(classe), [this](QWidget* AProprietaire) {
                return FairePossede<test::TFicheImpressionEssai>(AProprietaire, Comportement, &Journal).release();
            });
    }

    test::TImprimantesEssai Imprimantes;
    TRegistreFichesImpression Fiches;
    QWidget Fenetre;
    IPtr<TCatalogueCompteur> Catalogue;
    test::TFicheImpressionEssai::TComportement Comportement;
    QStringList Journal;
    QStringList Messages;
    bool Reinitialisation = false;
    bool IndispoEnPlanning = false;
    int Supervisions = 0;
    QString Onglet = QStringLiteral("PROFESSEURS");
    QString Affichage = QStringLiteral("GRILLEOZMNG");
    // What the current course grid shows.
    std::vector<uint32_t> RessourcesGrille;
};

} // namespace

TEST(DefinitionImpression, UnSeulObjetSousLesDeuxInterfaces)
{
    IPtr<IInterface> catalogue(CreerPartage<TDefinitionImpressionClientOV>().get());
    TSingletonDictionnaireExtensions::AjouterExtension({IDefinitionImpression::IID, IDefinitionImpressionOV::IID}, catalogue);
    IPtr<IDefinitionImpression> d = DonnerExtension<IDefinitionImpression>();
    IPtr<IDefinitionImpressionOV> ov = DonnerExtension<IDefinitionImpressionOV>();
    ASSERT_TRUE(d && ov);
    EXPECT_EQ(static_cast<IInterface*>(d.get()), static_cast<IInterface*>(ov.get()));
    TSingletonDictionnaireExtensions::SupprimerExtension(IDefinitionImpression::IID);
    EXPECT_FALSE(DonnerExtension<IDefinitionImpressionOV>());
}

// The program's entries, as the catalogue holds them once made: each with its dialog, list kind,
// saved settings and e-mail, displays sharing a key, no display of the table hidden by another.
TEST_F(CatalogueImpressionEssai, EntreesDuProgramme)
{
    struct TCas
    {
        const char* Chemin;
        const char* Classe;
        int32_t Liste;
        const char* Cle;
        bool Mail;
    };
    const TCas cas[] = {
        {"MATIERES.LISTE", "TFicheImpMatiereListe", int32_t(L::ListeImpressionMatiere), "ImpListeMatiere", false},
        {"MATIERES.CONTRAINTES", "TFicheImpMatiereListe", int32_t(L::ListeImpressionMatiere), "ImpListeMatiere", false},
        {"PROFESSEURS.CFAECARTST3", "TFicheImpEnseignantVisualisationTempsNonUtilise", -1,
         "ImpEnseignantVisualisationTempsNonUtilise", false},
        {"PROFESSEURS.SERVICE", "TFicheimpServiceEnseignant", int32_t(L::ListeImpressionServiceProf), "ImpServiceEnseignant", false},
        {"professeurs.grilleozmng", "TFicheImpressionEmploi", -1, "ImpEnseignantOZM", true},
        {"PROFESSEURS.GRILLEINDISPONG", "TFicheImpressionOccupation", -1, "ImpEnseignantIndisponibilite", false},
        {"PROFESSEURS.GRILLEINDISPONG.INDISPOSPLANNING", "TFicheImpressionOccupation", -1,
         "ImpEnseignantIndisponibilitePlanning", false},
        {"CLASSES.PLANNINGHEBDONG", "TFicheImpressionPlanningSemaine", -1, "ImpDiplomePlanningParSemaine", true},
        {"ETUDIANTS.COMPOSANTE", "TFicheImpEleveListe", int32_t(L::ListeImpressionEleve), "ImpEleveListe", false},
        {"GROUPES.COURSRESSOURCE", "TFicheImpCoursDeRessource", -1, "ImpGroupeCoursDeRess", false},
        {"SALLES.COURSRESSOURCE", nullptr, -1, nullptr, false},
        {"COURS.LISTE", "TFicheImpCoursListe", int32_t(L::ListeImpressionCours), "ImpCoursListe", false},
        {"COURS.PLANNINGGENERALNG", "TFicheImpressionPlanningGeneral", -1, "ImpCoursPlanningGeneral", false},
        {"SALLES.GRILLEOZMNG.PUBLIHTML", "TFicheImpressionEmploi", -1, "ImpSalleOZMHTML", false},
        {"SPECIAL.ETIQUETTE", "TFicheImpressionEtiquette", -1, "EtiquettesPublipostage", false},
        {"EXPORTICAL", "TFicheExportICAL", -1, "ImpEnseignantIcal", false},
        {"EXPORTAUTOMATIQUEICAL", "TFicheExportAutomatiqueICAL", -1, "ImpEnseignantAutoIcal", false},
        {"DEMANDE.HISTORIQUE", "TFicheImpSuiviDeDemandeListe", int32_t(L::ListeImpressionSuiviDeDemandes),
         "ImpSuiviDeDemandesListe", false},
        {"ABSENCEELEVE.FEUILLEAPPEL", "TFicheImpFeuillePresence", -1, "ImpFeuillePresence", false},
        {"GESTIONAPPELS.GESTIONAPPELS", "TFicheImpCoursObligatoire", int32_t(L::ListeImpressionCoursPourAbsences),
         "ImpAbsCoursObligatoire", false},
        {"PARENTS.PARENTS", "TFicheImpParentListe", -1, "ImpParentListe", false},
        // Registered by the library of the timetable dialog, with the rule of an empty grid.
        {"COURS.GRILLEOZMNG", nullptr, -1, nullptr, false},
        {"DEMANDE.GRILLEOZMNG", nullptr, -1, nullptr, false},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Chemin);
        const QString chemin = QString::fromLatin1(c.Chemin);
        const TDefFormImpression* entree = Catalogue->Entree(chemin);
        if (!c.Classe) {
            EXPECT_EQ(entree, nullptr);
            continue;
        }
        ASSERT_NE(entree, nullptr);
        EXPECT_EQ(entree->ClasseFiche, QString::fromLatin1(c.Classe));
        EXPECT_EQ(entree->OrdEnumereListe, c.Liste);
        EXPECT_EQ(entree->ClePropriete, QString::fromLatin1(c.Cle));
        EXPECT_EQ(Catalogue->EstImpressionMail(chemin), c.Mail);
        EXPECT_TRUE(Catalogue->EstCleDeclaree(entree->ClePropriete));
    }
    for (const TEntreeCatalogueImpression& e : EntreesCatalogueImpression()) {
        QStringList identifiants;
        for (std::u16string_view id : e.Identifiants)
            identifiants << QString::fromUtf16(id.data(), qsizetype(id.size()));
        const TDefFormImpression* entree = Catalogue->Entree(Catalogue->FabriquerCleImpression(identifiants));
        ASSERT_NE(entree, nullptr) << identifiants.join(u'.').toStdString();
        EXPECT_EQ(entree->ClasseFiche, QString::fromLatin1(e.ClasseFiche)) << identifiants.join(u'.').toStdString();
        EXPECT_EQ(entree->IDs, identifiants);
    }
    // The keys no display names, declared with their group; a shared key once.
    const QStringList cles = Catalogue->ClesProprietes();
    const qsizetype cursus = cles.indexOf(QStringLiteral("ImpChoixCursus"));
    ASSERT_GE(cursus, 0);
    EXPECT_EQ(cles.mid(cursus, 6), QStringList({QStringLiteral("ImpChoixCursus"), QStringLiteral("ImpCursus"),
                                                QStringLiteral("ImpListeCursus"), QStringLiteral("ImpChoixModule"),
                                                QStringLiteral("ImpModule"), QStringLiteral("ImpListeModule")}));
    const qsizetype manuel = cles.indexOf(QStringLiteral("ImpExportManuelLumerel"));
    ASSERT_GT(manuel, 0);
    EXPECT_EQ(cles[manuel - 1], QStringLiteral("ImpSalleAutoIcal"));
    EXPECT_EQ(cles[manuel + 1], QStringLiteral("ImpDemandeReservationListe"));
    EXPECT_EQ(cles.count(QStringLiteral("ImpFeuillePresence")), 1);
    EXPECT_FALSE(cles.contains(QStringLiteral("ImpAucunePropriete")));
}

// The unavailability grid prints under the entry of the way the user enters unavailabilities.
TEST_F(CatalogueImpressionEssai, GrilleIndisponibilitesSelonLaSaisie)
{
    Onglet = QStringLiteral("SALLES");
    Affichage = QStringLiteral("GRILLEINDISPONG");
    for (const bool enPlanning : {false, true}) {
        IndispoEnPlanning = enPlanning;
        const TDefFormImpression* entree = Catalogue->Entree(Catalogue->CleAffichageCourant());
        ASSERT_NE(entree, nullptr);
        EXPECT_EQ(entree->ClePropriete,
                  enPlanning ? QStringLiteral("ImpSalleIndisponibilitePlanning") : QStringLiteral("ImpSalleIndisponibilite"));
        EXPECT_TRUE(Catalogue->ImpressionDisponible());
    }
}

TEST_F(CatalogueImpressionEssai, ClesFabriqueesEtDecomposees)
{
    struct TCas
    {
        const char* Nom;
        QStringList Identifiants;
        const char* Cle;
    };
    const TCas fabriquees[] = {
        {"blancs ôtés", {QStringLiteral(" GRILLEOZMNG "), QStringLiteral("PUBLIHTML")}, "GRILLEOZMNG.PUBLIHTML"},
        {"un seul", {QStringLiteral("PUBLIHTML")}, "PUBLIHTML"},
        {"vide devant", {QString(), QStringLiteral("EXPORTICAL")}, "EXPORTICAL"},
        {"rien", {}, ""},
    };
    for (const TCas& c : fabriquees)
        EXPECT_EQ(Catalogue->FabriquerCleImpression(c.Identifiants), QString::fromLatin1(c.Cle)) << c.Nom;
    const std::pair<const char*, QStringList> decomposees[] = {
        {"A..B. ", {QStringLiteral("A"), QStringLiteral("B")}},
        {" SALLES . LISTE", {QStringLiteral("SALLES"), QStringLiteral("LISTE")}},
        {"", {}},
        {"..", {}},
    };
    for (const auto& [cle, attendu] : decomposees)
        EXPECT_EQ(Catalogue->DecomposerCleImpression(QString::fromLatin1(cle)), attendu) << cle;
}

TEST_F(CatalogueImpressionEssai, EntreesEtClesDeProprietes)
{
    // A display of the test's own, after the program's entries.
    Onglet = QStringLiteral("ESSAI");
    Affichage = QStringLiteral("GRILLE");
    const qsizetype declarees = Catalogue->ClesProprietes().size();
    Catalogue->AjouterImpression(QStringLiteral("TPremiere"), {QStringLiteral("ESSAI"), QStringLiteral("GRILLE")},
                                 QStringLiteral("ImpA"));
    Catalogue->AjouterImpression(QStringLiteral("TSeconde"), {QStringLiteral("ESSAI"), QStringLiteral("GRILLE")},
                                 QStringLiteral("ImpB"));
    const TDefFormImpression* entree = Catalogue->Entree(QStringLiteral("essai.grille"));
    ASSERT_NE(entree, nullptr);
    EXPECT_EQ(entree->ClasseFiche, QStringLiteral("TPremiere"));
    EXPECT_TRUE(entree->EstDansIDs(QStringLiteral("GRILLE")));
    EXPECT_FALSE(entree->EstDansIDs(QStringLiteral("grille")));
    EXPECT_EQ(Catalogue->ClesProprietes().mid(declarees), QStringList({QStringLiteral("ImpA"), QStringLiteral("ImpB")}));

    EXPECT_FALSE(Catalogue->DeclarerCleProprietes(QStringLiteral("ImpAucunePropriete")));
    EXPECT_FALSE(Catalogue->DeclarerCleProprietes(QString()));
    EXPECT_FALSE(Catalogue->DeclarerCleProprietes(QStringLiteral("impa")));
    EXPECT_EQ(Catalogue->GetProprietes(QStringLiteral("ImpAucunePropriete")), nullptr);
    EXPECT_EQ(Catalogue->GetProprietes(QStringLiteral("ImpInconnue")), nullptr);
    EXPECT_EQ(Catalogue->GetProprietes(QString()), nullptr);
    // The e-mail list is its own.
    EXPECT_FALSE(Catalogue->ImpressionMailDisponible());
    Catalogue->AjouterImpressionMail({QStringLiteral("ESSAI"), QStringLiteral("GRILLE")});
    EXPECT_TRUE(Catalogue->ImpressionMailDisponible());
    EXPECT_TRUE(Catalogue->ImpressionDisponible());
    Affichage = QStringLiteral("LISTE");
    EXPECT_FALSE(Catalogue->ImpressionDisponible());
}

TEST_F(CatalogueImpressionEssai, ArbresParCle)
{
    const qsizetype declarees = Catalogue->ClesProprietes().size();
    ASSERT_TRUE(Catalogue->DeclarerCleProprietes(QStringLiteral("ImpA")));
    ASSERT_TRUE(Catalogue->DeclarerCleProprietes(QStringLiteral("ImpB")));
    ASSERT_TRUE(Catalogue->DeclarerCleProprietes(QStringLiteral("ImpC")));
    TProprietes* a = Catalogue->GetProprietes(QStringLiteral("ImpA"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Catalogue->GetProprietes(QStringLiteral("impa")), a);
    a->Affecter(QStringLiteral("Orientation"), TypeValeurProp::DepuisInteger(1));
    Catalogue->GetProprietes(QStringLiteral("ImpB"))->Affecter(QStringLiteral("Titre"), TypeValeurProp::DepuisChaine(QStringLiteral("B")));

    // Every used key, as a copy the caller owns.
    const Possede<TProprietes> tout = Catalogue->GetToutesProprietes();
    EXPECT_EQ(tout->NbProprietes(), 2);
    tout->Affecter(QStringLiteral("ImpA.Orientation"), TypeValeurProp::DepuisInteger(2));
    EXPECT_EQ(a->Get(QStringLiteral("Orientation"), int32_t(0)), 1);

    // Set from a tree of several keys: the declared ones only, as copies.
    TProprietes lu;
    lu.Affecter(QStringLiteral("ImpC.Marge"), TypeValeurProp::DepuisInteger(7));
    lu.Affecter(QStringLiteral("ImpZ.Marge"), TypeValeurProp::DepuisInteger(8));
    Catalogue->SetProprietes(QString(), lu);
    EXPECT_EQ(Catalogue->GetProprietes(QStringLiteral("ImpC"))->Get(QStringLiteral("Marge"), int32_t(0)), 7);
    EXPECT_EQ(Catalogue->GetProprietes(QStringLiteral("ImpZ")), nullptr);

    Catalogue->OptionsImpressionCommunOV().LimiteAlerteImpression = 7;
    Catalogue->Reinitialiser();
    EXPECT_EQ(Catalogue->GetProprietes(QStringLiteral("ImpA"))->NbProprietes(), 0);
    EXPECT_EQ(Catalogue->OptionsImpressionCommunOV().LimiteAlerteImpression, 100);
    EXPECT_EQ(Catalogue->ClesProprietes().size(), declarees + 3);

    // Under the developer option, every request starts empty.
    Catalogue->GetProprietes(QStringLiteral("ImpA"))->Affecter(QStringLiteral("X"), TypeValeurProp::DepuisInteger(1));
    Reinitialisation = true;
    EXPECT_EQ(Catalogue->GetProprietes(QStringLiteral("ImpA"))->NbProprietes(), 0);
}

TEST_F(CatalogueImpressionEssai, ArbresComparesPositionParPosition)
{
    const auto arbre = [](std::initializer_list<std::pair<const char*, TypeValeurProp>> AValeurs) {
        auto a = FairePossede<TProprietes>();
        for (const auto& [nom, valeur] : AValeurs)
            a->Affecter(QString::fromLatin1(nom), valeur);
        return a;
    };
    using V = TypeValeurProp;
    const Possede<TProprietes> base = arbre({{"A", V::DepuisInteger(1)}, {"S.T", V::DepuisChaine(QStringLiteral("x"))}});
    struct TCas
    {
        const char* Nom;
        Possede<TProprietes> Autre;
        bool Differents;
    };
    TCas cas[] = {
        {"le même dans un autre ordre d'écriture",
         arbre({{"S.T", V::DepuisChaine(QStringLiteral("x"))}, {"A", V::DepuisInteger(1)}}), false},
        {"une valeur", arbre({{"A", V::DepuisInteger(2)}, {"S.T", V::DepuisChaine(QStringLiteral("x"))}}), true},
        {"un genre", arbre({{"A", V::DepuisCardinal(1)}, {"S.T", V::DepuisChaine(QStringLiteral("x"))}}), true},
        {"un nom à la casse près", arbre({{"a", V::DepuisInteger(1)}, {"S.T", V::DepuisChaine(QStringLiteral("x"))}}), true},
        {"dans un sous-arbre", arbre({{"A", V::DepuisInteger(1)}, {"S.T", V::DepuisChaine(QStringLiteral("y"))}}), true},
        {"une propriété de plus",
         arbre({{"A", V::DepuisInteger(1)}, {"B", V::DepuisInteger(1)}, {"S.T", V::DepuisChaine(QStringLiteral("x"))}}), true},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(Catalogue->ProprietesDifferentes(base.get(), c.Autre.get()), c.Differents) << c.Nom;
    const TProprietes vide1, vide2;
    EXPECT_FALSE(Catalogue->ProprietesDifferentes(&vide1, &vide2));
    EXPECT_TRUE(Catalogue->ProprietesDifferentes(&vide1, nullptr));
    EXPECT_TRUE(Catalogue->ProprietesDifferentes(nullptr, nullptr));
}

TEST_F(CatalogueImpressionEssai, CleDeLAffichageCourant)
{
    EXPECT_EQ(Catalogue->CleAffichageCourant(), QStringLiteral("PROFESSEURS.GRILLEOZMNG"));
    Affichage = QStringLiteral("GRILLEINDISPONG");
    EXPECT_EQ(Catalogue->CleAffichageCourant(), QStringLiteral("PROFESSEURS.GRILLEINDISPONG"));
    IndispoEnPlanning = true;
    EXPECT_EQ(Catalogue->CleAffichageCourant(), QStringLiteral("PROFESSEURS.GRILLEINDISPONG.INDISPOSPLANNING"));
    Onglet.clear();
    Affichage.clear();
    EXPECT_EQ(Catalogue->CleAffichageCourant(), QString());
}

// The catalogue outlives the bases and reads no open base: without the program's hook the
// unavailability grid has the grid's key whatever the current base's user chose; the program's
// hook answers the choice of the user of the base it hands, each base its own settings.
TEST(SaisieIndispoEnPlanning, SelonLesReglagesDeLaBaseDonnee)
{
    test::TGlobalesBaseOVEssai globales;
    test::TBaseEssaiVide courante;
    RangerParametresUtilisateurDansLaBase(FairePossede<TParametresUtilisateur>(*courante.Base))
        .SetChoixSaisieVoeuxIndispo(TypeChoixSaisieVoeuxIndispo::svi_EnPlanning);
    test::TBaseEssaiSeconde seconde(courante);

    TContexteDefinitionImpression sansCrochet;
    sansCrochet.IdentifiantAffichage = [](int32_t ANiveau) {
        return ANiveau == 1 ? QStringLiteral("PROFESSEURS") : QStringLiteral("GRILLEINDISPONG");
    };
    TContexteDefinitionImpression avecCrochet = sansCrochet;
    avecCrochet.SaisieIndispoEnPlanning = [&seconde] { return SaisieIndispoEnPlanningDeLaBase(seconde.Base); };
    const IPtr<TDefinitionImpressionClientOV> programme =
        CreerPartage<TDefinitionImpressionClientOV>(std::move(avecCrochet));
    EXPECT_EQ(CreerPartage<TDefinitionImpressionClientOV>(std::move(sansCrochet))->CleAffichageCourant(),
              QStringLiteral("PROFESSEURS.GRILLEINDISPONG"));

    const struct
    {
        const char* Nom;
        std::optional<TypeChoixSaisieVoeuxIndispo> Choix; // the second base's settings (none: no settings)
        bool EnPlanning;
    } cas[] = {
        {"no settings", std::nullopt, false},
        {"on grids", TypeChoixSaisieVoeuxIndispo::svi_EnGrille, false},
        {"on plannings", TypeChoixSaisieVoeuxIndispo::svi_EnPlanning, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        LibererParametresUtilisateurDeLaBase(seconde.Base);
        if (c.Choix)
            RangerParametresUtilisateurDansLaBase(FairePossede<TParametresUtilisateur>(*seconde.Base))
                .SetChoixSaisieVoeuxIndispo(*c.Choix);
        EXPECT_EQ(SaisieIndispoEnPlanningDeLaBase(seconde.Base), c.EnPlanning);
        EXPECT_EQ(programme->CleAffichageCourant(),
                  c.EnPlanning ? QStringLiteral("PROFESSEURS.GRILLEINDISPONG.INDISPOSPLANNING")
                               : QStringLiteral("PROFESSEURS.GRILLEINDISPONG"));
        EXPECT_TRUE(SaisieIndispoEnPlanningDeLaBase(courante.Base)) << "the current base keeps its own choice";
    }
    EXPECT_FALSE(SaisieIndispoEnPlanningDeLaBase(nullptr));
    LibererParametresUtilisateurDeLaBase(seconde.Base);
    LibererParametresUtilisateurDeLaBase(courante.Base);
}

TEST_F(CatalogueImpressionEssai, FicheOuverteSansImprimante)
{
    TObject objet;
    // No printer installed: the dialog opens all the same (PDF, preview, calendars need none).
    ASSERT_TRUE(Catalogue->Imprimer({QStringLiteral("PROFESSEURS"), QStringLiteral(" GRILLEOZMNG")}, &objet));
    EXPECT_EQ(Journal, QStringList{QStringLiteral("ImpEnseignantOZM PROFESSEURS/GRILLEOZMNG objet formats")});
    EXPECT_TRUE(Messages.isEmpty());
    EXPECT_EQ(Catalogue->GetProprietes(QStringLiteral("ImpEnseignantOZM"))->Get(QStringLiteral("Essai.Valeur"), int32_t(0)), 1);
    // Only a printer target asks, and is told.
    EXPECT_FALSE(Catalogue->ImprimanteDisponible());
    EXPECT_EQ(Messages, QStringList{QStringLiteral("Impression impossible !|Aucune imprimante n'est disponible")});
    Imprimantes.AvecImprimante(600, QSize(4960, 7016), TRect{0, 0, 4960, 7016});
    EXPECT_TRUE(Catalogue->ImprimanteDisponible());

    // The current display, without object.
    EXPECT_TRUE(Catalogue->ImprimerAffichageCourant());
    EXPECT_EQ(Journal.size(), 2);
    EXPECT_TRUE(Journal.last().endsWith(QStringLiteral(" - formats")));
    // A key without entry, and an entry whose dialog is not in this version: nothing opens.
    EXPECT_FALSE(Catalogue->Imprimer({QStringLiteral("ESSAI"), QStringLiteral("LISTE")}, nullptr));
    ASSERT_NE(Catalogue->Entree(QStringLiteral("SALLES.LISTE")), nullptr);
    EXPECT_FALSE(Catalogue->Imprimer({QStringLiteral("SALLES"), QStringLiteral("LISTE")}, nullptr));
    Affichage = QStringLiteral("LISTE");
    Onglet = QStringLiteral("SALLES");
    EXPECT_TRUE(Catalogue->ImpressionDisponible());
    EXPECT_FALSE(Catalogue->ImprimerAffichageCourant());
    EXPECT_EQ(Journal.size(), 2);
}

TEST_F(CatalogueImpressionEssai, RienAImprimer)
{
    Comportement.AucuneDonnee = QStringLiteral("Aucune donnée à imprimer");
    EXPECT_TRUE(Catalogue->ImprimerAffichageCourant());
    EXPECT_TRUE(Journal.isEmpty());
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages[0].endsWith(QStringLiteral("|Aucune donnée à imprimer")));
    EXPECT_EQ(Catalogue->GetProprietes(QStringLiteral("ImpEnseignantOZM"))->NbProprietes(), 0);
}

// The grid of a course or of a booking request prints the resource it shows: showing none (or
// an empty first grid) it has no print, nor an e-mailed one, which the print command then
// neither offers nor opens; the other grids do not ask.
TEST_F(CatalogueImpressionEssai, UneGrilleDeCoursSansRessourceNeSImprimePas)
{
    const QString classe = QString::fromLatin1(test::TFicheImpressionEssai::NomClasse);
    for (const char* onglet : {"PROFESSEURS", "COURS", "DEMANDE"}) {
        const QStringList chemin{QString::fromLatin1(onglet), QStringLiteral("GRILLEOZMNG")};
        Catalogue->AjouterImpression(classe, chemin, QStringLiteral("ImpAucunePropriete"));
        Catalogue->AjouterImpressionMail(chemin);
    }
    struct TCas
    {
        const char* Onglet;
        std::vector<uint32_t> Ressources;
        bool Disponible;
    };
    const TCas cas[] = {
        {"COURS", {12, 14}, true},
        {"COURS", {}, false},
        {"COURS", {0, 14}, false},
        {"cours", {}, false},
        {"DEMANDE", {7}, true},
        {"DEMANDE", {}, false},
        {"PROFESSEURS", {}, true},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(std::string(c.Onglet) + " " + std::to_string(c.Ressources.size()));
        Onglet = QString::fromLatin1(c.Onglet);
        RessourcesGrille = c.Ressources;
        Journal.clear();
        EXPECT_EQ(Catalogue->ImpressionDisponible(), c.Disponible);
        EXPECT_EQ(Catalogue->ImpressionMailDisponible(), c.Disponible);
        // The command is handled either way ("not in this version" is not said), and opens the
        // dialog only when there is something to print.
        EXPECT_TRUE(Catalogue->ImprimerAffichageCourant());
        EXPECT_EQ(Journal.size(), c.Disponible ? 1 : 0);
        EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'|').toStdString();
    }
}

// The settings are saved when the dialog changed its tree, and also when it printed under
// another key's tree (the classes' dialog printing students): that tree is the one it wrote.
TEST_F(CatalogueImpressionEssai, ReglagesSauvesDeLArbreUtilise)
{
    TProprietes autre;
    const struct
    {
        const char* Nom;
        int32_t Valeur;
        TProprietes* AutreArbre;
        int Sauvegardes;
    } cas[] = {
        {"réglages inchangés", 0, nullptr, 0},
        {"réglages changés", 1, nullptr, 1},
        {"réglages d'une autre clé changés", 1, &autre, 1},
        {"réglages d'une autre clé inchangés", 0, &autre, 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        Catalogue->Sauvegardes = 0;
        Comportement.Valeur = c.Valeur;
        Comportement.AutreArbre = c.AutreArbre;
        const int32_t avant = Catalogue->GetProprietes(QStringLiteral("ImpEnseignantOZM"))->Get(QStringLiteral("Essai.Valeur"), int32_t(0));
        ASSERT_TRUE(Catalogue->ImprimerAffichageCourant());
        EXPECT_EQ(Catalogue->Sauvegardes, c.Sauvegardes);
        // The entry's own tree is left alone by a dialog working on another.
        const int32_t apres = Catalogue->GetProprietes(QStringLiteral("ImpEnseignantOZM"))->Get(QStringLiteral("Essai.Valeur"), int32_t(0));
        EXPECT_EQ(apres - avant, c.AutreArbre ? 0 : c.Valeur);
    }
    EXPECT_EQ(autre.Get(QStringLiteral("Essai.Valeur"), int32_t(0)), 1);
}

TEST_F(CatalogueImpressionEssai, SupervisionApresUnePublicationReussie)
{
    const QStringList publication{QStringLiteral("PROFESSEURS"), QStringLiteral("GRILLEOZMNG"), QStringLiteral("PUBLIHTML")};
    ASSERT_TRUE(Catalogue->Imprimer(publication, nullptr));
    EXPECT_EQ(Supervisions, 0);
    Comportement.Deroulement = true;
    ASSERT_TRUE(Catalogue->Imprimer(publication, nullptr));
    EXPECT_EQ(Supervisions, 1);
    // A print that is no publication opens no supervision.
    ASSERT_TRUE(Catalogue->ImprimerAffichageCourant());
    EXPECT_EQ(Supervisions, 1);
}

TEST_F(CatalogueImpressionEssai, ColonnesDUneImpressionDeListe)
{
    test::TGlobalesBaseOVEssai globales;
    OptionsDebug() = TypeOptionsDebug();
    TCatalogueColonnes colonnes;
    colonnes.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
    Catalogue->OuvrirBase(nullptr, &colonnes);
    Catalogue->GetProprietes(QStringLiteral("ImpEnseignantListe"))
        ->Affecter(QStringLiteral("impListeColonne.ColProfCode.rangCol"), TypeValeurProp::DepuisCardinal(40));
    Comportement.Valeur = 0;
    ASSERT_TRUE(Catalogue->Imprimer({QStringLiteral("PROFESSEURS"), QStringLiteral("LISTE")}, nullptr));
    TypeInfosColonne code;
    ASSERT_TRUE(TInfosColonneImp::GetByNom(colonnes, L::ListeImpressionProf, QStringLiteral("ColProfCode"), code));
    EXPECT_EQ(code.Rang, 40u);
    // Every column of the kind written back, with the sort columns.
    const TProprietes* reglages = Catalogue->GetProprietes(QStringLiteral("ImpEnseignantListe"));
    EXPECT_TRUE(reglages->ProprieteExiste(QStringLiteral("impListeColonne.ColProfNom.tailleCol")));
    EXPECT_EQ(reglages->Get(QStringLiteral("impListeColonne.colonneTri1"), int32_t(0)), 3);
    // Closed unchanged: nothing saved; a printed column widened in the dialog: saved, with its
    // new width in the tree.
    Catalogue->Sauvegardes = 0;
    ASSERT_TRUE(Catalogue->Imprimer({QStringLiteral("PROFESSEURS"), QStringLiteral("LISTE")}, nullptr));
    EXPECT_EQ(Catalogue->Sauvegardes, 0);
    Comportement.PendantAffichage = [&] {
        TypeInfosColonne nom;
        uint32_t numero = 0;
        ASSERT_TRUE(TInfosColonneImp::GetByNom(colonnes, L::ListeImpressionProf, QStringLiteral("ColProfNom"), nom, numero));
        nom.Taille[size_t(TypeGenreResolution::TailleImp)] = 777;
        (void)colonnes.Table().ModifierArticle(numero, nom);
    };
    ASSERT_TRUE(Catalogue->Imprimer({QStringLiteral("PROFESSEURS"), QStringLiteral("LISTE")}, nullptr));
    EXPECT_EQ(Catalogue->Sauvegardes, 1);
    EXPECT_EQ(reglages->Get(QStringLiteral("impListeColonne.ColProfNom.tailleCol"), int32_t(0)), 777);
    Comportement.PendantAffichage = {};
    Catalogue->FermerBase();
    OptionsDebug() = TypeOptionsDebug();
}
