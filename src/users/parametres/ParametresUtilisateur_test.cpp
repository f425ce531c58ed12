#include "users/parametres/ParametresUtilisateur.h"

#include "business/testing/BaseEssaiRelations.h"
#include "business/textes/RequetesCoursTextes.h"
#include "core/trace/Publisher.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresSite.h"
#include "users/parametres/ChoixLangue.h"

#include <functional>

#include <gtest/gtest.h>

using namespace orv;

namespace {

using TDOpt = TypeParametreCreationAutoTDOpt;
using CARL = TypeParametreCoursAAfficherRessourceLiee;

class ParametresUtilisateurEssai : public ::testing::Test
{
protected:
    test::TBaseEssaiRelations F;
    TBaseXiOV& B() { return *F.Base; }

    Possede<TParametresUtilisateur> Neufs()
    {
        auto p = FairePossede<TParametresUtilisateur>(B());
        p->SetSontModifies(false);
        return p;
    }
};

// Each case writes through one writer on settings just saved and checks what is read back and
// whether the settings became modified.
TEST_F(ParametresUtilisateurEssai, Ecrivains)
{
    struct Cas
    {
        const char* Nom;
        std::function<void(TParametresUtilisateur&)> Preparer;
        std::function<void(TParametresUtilisateur&)> Ecrire;
        std::function<bool(TParametresUtilisateur&)> Verifier;
        bool Modifies;
    };
    const Cas cas[] = {
        {"FPDefaut sur la fraction simplifiee", nullptr,
         [](auto& p) { p.SetFormatParDefautDAffichagePonderations(FormatPonderationDefaut); },
         [](auto& p) { return p.FormatParDefautDAffichagePonderations() == FormatPonderationFractionSimplifiee; },
         false},
        {"FPDefaut sur un autre format", [](auto& p) { p.SetFormatParDefautDAffichagePonderations(2); },
         [](auto& p) { p.SetFormatParDefautDAffichagePonderations(FormatPonderationDefaut); },
         [](auto& p) { return p.FormatParDefautDAffichagePonderations() == FormatPonderationFractionSimplifiee; },
         true},
        {"APoser ignore", nullptr, [](auto& p) { p.SetEtatPourCoursPoseManuellement(TypeEtatCours::APoser); },
         [](auto& p) { return p.EtatPourCoursPoseManuellement() == TypeEtatCours::Pose; }, false},
        {"Impose pris", nullptr, [](auto& p) { p.SetEtatPourCoursPoseManuellement(TypeEtatCours::Impose); },
         [](auto& p) { return p.EtatPourCoursPoseManuellement() == TypeEtatCours::Impose; }, true},
        {"options sans partition ni hors decomptes", nullptr,
         [](auto& p) { p.SetParametresCreationAutoOptions({TDOpt::PrefixeParCodePromo, TDOpt::HorsDecomptesHoraires}); },
         [](auto& p) { return p.ParametresCreationAutoOptions() == TypeParametresCreationAutoTDOpt{TDOpt::PrefixeParCodePromo}; },
         true},
        {"TD gardent tout", nullptr,
         [](auto& p) { p.SetParametresCreationAutoTDs({TDOpt::PrefixeParNomPartition, TDOpt::HorsDecomptesHoraires}); },
         [](auto& p) {
             return p.ParametresCreationAutoTDs()
                    == TypeParametresCreationAutoTDOpt{TDOpt::PrefixeParNomPartition, TDOpt::HorsDecomptesHoraires};
         },
         true},
        {"domaine vide: dix paires de dates a zero", nullptr,
         [](auto& p) { p.SetDomaineAffichage(DomaineVide); },
         [](auto& p) {
             for (const TypeDatesPeriode& d : p.DatesServices())
                 if (d.DateDebut.Valeur() != 0 || d.DateFin.Valeur() != 0)
                     return false;
             for (const TypeDatesPeriode& d : p.DatesArchivageCourriers())
                 if (d.DateDebut.Valeur() != 0 || d.DateFin.Valeur() != 0)
                     return false;
             return p.DomaineAffichage().EstVide();
         },
         true},
        {"semaines 0 et 53 laissees", nullptr,
         [](auto& p) { p.SetDomaineAffichage(TypeDomaine((1ull << 0) | (1ull << 3) | (1ull << 53))); },
         [](auto& p) { return p.DomaineAffichage().FValeur == (1ull << 3); }, true},
        {"7 jours de planning sur 6 ouvres", nullptr, [](auto& p) { p.SetNombreJoursPlanning(7); },
         [](auto& p) { return p.NombreJoursPlanning() == 6; }, true},
        {"vue partie seule refusee par la classe", [](auto& p) {
             p.SetCoursAAfficherRessourceLiee({CARL::carl_PartiesAvecClasse, CARL::carl_PartiesAvecPartieLiee});
             p.SetSontModifies(false);
         },
         [](auto& p) { p.SetAfficherPartieSeuleSurGrille(true); },
         [](auto& p) {
             return !p.AfficherPartieSeuleSurGrille()
                    && p.CoursAAfficherRessourceLiee() == TypeParametresCoursAAfficherRessourceLiee{CARL::carl_PartiesAvecClasse};
         },
         false},
        {"vue classe seule", nullptr, [](auto& p) { p.SetAfficherClasseSeuleSurGrille(false); },
         [](auto& p) { return !p.AfficherClasseSeuleSurGrille() && p.AfficherGroupeSeuleSurGrille(); }, false},
        {"colonnes des cours manques par defaut", nullptr, [](auto&) {},
         [](auto& p) {
             const TArrayColonnesCumulCoursManques attendu = {ColCoursManquesEtudiant, ColCoursManquesMatiere,
                                                             ColCoursManquesType, ColCoursManquesEnseignant};
             return p.CumulsListeCoursManques() == attendu && p.CumulsListeCoursManques() == attendu;
         },
         false},
        {"une valeur egale ne marque pas", nullptr, [](auto& p) { p.SetConfirmerMessages(true); },
         [](auto& p) { return p.ConfirmerMessages(); }, false},
        {"texte different", nullptr, [](auto& p) { p.SetGroupeDeTravailCourant(QStringLiteral("ETATS")); },
         [](auto& p) { return p.GroupeDeTravailCourant() == QStringLiteral("ETATS"); }, true},
        {"ecrivain qui marque toujours", nullptr, [](auto& p) { p.SetRangRessourceEleve(0); },
         [](auto& p) { return p.RangRessourceEleve() == 0; }, true},
        {"ponderation par entree", nullptr,
         [](auto& p) { p.SetPonderationCalculateur(TypeGenrePonderationCalculateur::Regroupement, 30); },
         [](auto& p) { return p.PonderationsCalculateur()[TypeGenrePonderationCalculateur::TrouProf] == -10; }, false},
        {"jour non ouvre", nullptr, [](auto& p) { p.SetDernierJourPlanning(JourDimanche); },
         [](auto& p) { return p.DernierJourPlanning() == 6 && p.EnsJoursAAfficherPlanning() == JoursLundiASamedi; },
         false},
    };
    for (const Cas& c : cas) {
        auto p = Neufs();
        if (c.Preparer)
            c.Preparer(*p);
        c.Ecrire(*p);
        EXPECT_TRUE(c.Verifier(*p)) << c.Nom;
        EXPECT_EQ(p->SontModifies(), c.Modifies) << c.Nom;
    }
}

TEST_F(ParametresUtilisateurEssai, JoursDePlanningSurUneBaseDeCinqJours)
{
    B().ParametresTemps()->JoursOuvres().SetValeur(JoursLundiAVendredi);
    TParametresUtilisateur p(B());
    EXPECT_EQ(p.DernierJourPlanning(), 5) << "the last working day by default";
    p.SetSontModifies(false);
    p.SetNombreJoursPlanning(7);
    EXPECT_EQ(p.NombreJoursPlanning(), 5);
    EXPECT_TRUE(p.SontModifies());
    p.SetPremierJourPlanning(6);
    EXPECT_EQ(p.PremierJourPlanning(), 1) << "Saturday is not worked";
    p.SetPremierJourPlanning(3);
    p.SetDernierJourPlanning(2);
    EXPECT_EQ(p.EnsJoursAAfficherPlanning(), TypeEnsembleJoursOV{}) << "the last before the first";
}

TEST_F(ParametresUtilisateurEssai, DomaineDeplaceLesDates)
{
    auto p = Neufs();
    p->SetDomaineAffichage(TypeDomaine(TypeDomaine::BitsIntervalle(3, 10)));
    const TDateTime premiere = B().ParametresTemps()->PremiereDate();
    // Service dates were 0: the first working day of week 3, the last of week 10.
    EXPECT_EQ(p->DatesServices()[0].DateDebut.Valeur(), premiere.Valeur() + 14);
    EXPECT_EQ(p->DatesServices()[0].DateFin.Valeur(), premiere.Valeur() + 63 + 5);
    // Archive dates keep their week-day.
    const TypeJourOV jour = TJourOV::JourOVDuJourDeDate(p->DatesArchivageCourriers()[0].DateDebut);
    EXPECT_EQ(TJourOV::JourOVDuJourDeDate(p->DatesArchivageCourriers()[2].DateFin), jour);
}

TEST_F(ParametresUtilisateurEssai, SitesInactifsCouleurParMatiere)
{
    auto p = Neufs();
    p->SetGenreAffichageCouleurCours(TypeGenreAffichageCouleurCours::ACP_Site);
    EXPECT_EQ(p->GenreAffichageCouleurCours(), TypeGenreAffichageCouleurCours::ACP_Matiere);
    B().ParametresSite()->FActivation = TypeGenreActivation::ToutMoment;
    EXPECT_EQ(p->GenreAffichageCouleurCours(), TypeGenreAffichageCouleurCours::ACP_Site);
}

TEST_F(ParametresUtilisateurEssai, TypologieSupprimeeLueCommeAucune)
{
    auto p = Neufs();
    TypeTypologieCours t;
    t.Nom = QStringLiteral("TP");
    const uint32_t tp = B().XiTypologieCours()->CreerCS(t);
    p->CreationCours.SetNumeroTypologie(tp);
    EXPECT_EQ(p->CreationCours.NumeroTypologie(), tp);
    EXPECT_TRUE(p->SontModifies());
    B().XiTypologieCours()->DetruireCS(tp);
    EXPECT_EQ(p->CreationCours.NumeroTypologie(), B().XiTypologieCours()->FNumeroTypologieAucun);
}

TEST_F(ParametresUtilisateurEssai, Langues)
{
    EXPECT_EQ(TChoixLangue::StrToTypeChoixLangue(QStringLiteral("Klingon")), TypeChoixLangue::CL_LangueFrancais);
    EXPECT_EQ(TChoixLangue::StrToTypeChoixLangue(QStringLiteral("Anglais")), TypeChoixLangue::CL_LangueAnglais);
    EXPECT_EQ(TChoixLangue::TypeChoixLangueToStr(TypeChoixLangue::CL_LangueItalien), QStringLiteral("Italien"));
    EXPECT_EQ(TChoixLangue::TypeChoixLangueToStr(TypeChoixLangue(9)), QStringLiteral("???"));
    EXPECT_EQ(TChoixLangue::TypeChoixLangueToLCID(TypeChoixLangue::CL_LangueAnglais), 2057);
    EXPECT_EQ(TChoixLangue::TypeChoixLangueToLCID(TypeChoixLangue::CL_LangueItalien), 1040);
    // The built-in French module answers 1036.
    EXPECT_EQ(TChoixLangue::TypeChoixLangueEnCours(), TypeChoixLangue::CL_LangueFrancais);
    EXPECT_EQ(Neufs()->ChoixLangue(), TypeChoixLangue::CL_LangueFrancais);
}

// ---- modification tracking

TEST_F(ParametresUtilisateurEssai, SuiviDesModifications)
{
    TParametresUtilisateur p(B());
    EXPECT_TRUE(p.SontModifies()) << "the defaults of labels and sort fields mark a fresh object";

    // Every member that can be modified, then false clears them all.
    p.TriSelection.SetRangTri1SelectionMatiere(3);
    p.ParametreAffectationDispo.SetGenreAffectationDispo(TypeGenreDisponibilite::GRVoeu);
    p.AffichageTypesCursus.Affecter(QStringLiteral("Largeur"), TypeValeurProp::DepuisInteger(3));
    p.SetSontModifies(false);
    EXPECT_FALSE(p.SontModifies());
    EXPECT_FALSE(p.AffichageTypesCursus.SontModifies());
    EXPECT_FALSE(p.LibellesAffichage.FSontModifies);

    // One change anywhere makes the whole read modified.
    const std::function<void(TParametresUtilisateur&)> changements[] = {
        [](auto& q) { q.ListeSplits.Affecter(QStringLiteral("Liste.Cours"), TypeValeurProp::DepuisInteger(120)); },
        [](auto& q) { q.ChoixCouleurSkin.Vider(); },
        [](auto& q) { q.ParamsChampsTri.FSontModifies = true; },
        [](auto& q) { q.CreationCours.SetNumeroPonderation(987654); },
        [](auto& q) { q.TriSelection.SetRangTri2SelectionMatiere(1); },
        [](auto& q) { q.SetSontModifies(true); },
    };
    for (size_t i = 0; i < std::size(changements); ++i) {
        p.SetSontModifies(false);
        changements[i](p);
        EXPECT_EQ(p.SontModifies(), i != 3) << "change " << i << " (an unknown weighting stores the default)";
    }
}

TEST_F(ParametresUtilisateurEssai, SuiviIdentiqueApresBeaucoupDeChangements)
{
    auto p = Neufs();
    for (int i = 0; i < 500; ++i)
        p->AffichageDetailsDesSeances.Affecter(QStringLiteral("Col") + QString::number(i), TypeValeurProp::DepuisInteger(i));
    p->SetSontModifies(false);
    EXPECT_FALSE(p->SontModifies());
}

class TAbonne
{
public:
    void Recevoir(TPublisher*, const QStringList& AEvenement, void* AArg)
    {
        Evenements.append(AEvenement.join(QLatin1Char('/')));
        Arguments.push_back(AArg);
    }
    QStringList Evenements;
    std::vector<void*> Arguments;
};

TEST_F(ParametresUtilisateurEssai, NotificationsApresLeChargement)
{
    auto p = Neufs();
    TPublisher publisher;
    TAbonne abonne;
    publisher.AbonnerATout(TypeCallbackNotification::De<&TAbonne::Recevoir>(&abonne));

    p->SetFiltrageDonneesActif(true);
    EXPECT_TRUE(abonne.Evenements.isEmpty()) << "nothing is published before the settings are loaded";

    p->Publisher = &publisher;
    p->SetFiltrageDonneesActif(false);
    p->SetChoixLangue(TypeChoixLangue::CL_LangueAnglais);
    p->SetPlacementSurJourFerie(true);
    p->SetEtatsOuLeVerrouillageEstActifEnMono({TypeEtatCours::Pose});
    p->SetDomaineAffichage(TypeDomaine(TypeDomaine::BitsIntervalle(1, 4)));
    p->SetEtatsOuLeVerrouillageEstActifEnMutli({});
    ASSERT_EQ(abonne.Evenements.size(), 5);
    EXPECT_EQ(abonne.Evenements[0], QStringLiteral("PARAMBASE/UTILISATEUR/ApresModification/FiltrageDonnees"));
    EXPECT_EQ(abonne.Evenements[1], QStringLiteral("PARAMBASE/UTILISATEUR/ApresModification/ChangementLangue"));
    EXPECT_EQ(abonne.Evenements[4], QStringLiteral("PARAMBASE/UTILISATEUR/ApresModification/DomaineAffichage"));
    EXPECT_EQ(*static_cast<bool*>(abonne.Arguments[0]), false) << "the new value";
    EXPECT_EQ(*static_cast<TypeChoixLangue*>(abonne.Arguments[1]), TypeChoixLangue::CL_LangueAnglais);
    EXPECT_EQ(static_cast<TypeDomaine*>(abonne.Arguments[4])->NombreSemaines(), 4u);
    EXPECT_EQ(TParametresUtilisateur::Evenement(7, QStringLiteral("X")),
              QStringList({"PARAMBASE", "UTILISATEUR", "NotifAvantOuverture", "X"}));
}

class TSourcesEssai : public ISourcesChoixCouleurSkin
{
public:
    QString NomJeuCouleurs(int32_t ARang) override { return QStringLiteral("Jeu") + QString::number(ARang); }
    QStringList GroupesDeTravail() override { return {QStringLiteral("PLANNINGS"), QStringLiteral("ETATS")}; }
};

TEST_F(ParametresUtilisateurEssai, CouleursParDefaut)
{
    auto p = Neufs();
    TSourcesEssai sources;
    p->InitialiserChoixCouleurSkin(sources);
    EXPECT_EQ(p->ChoixCouleurSkin.Get(QStringLiteral("Boite"), QString()), QStringLiteral("Jeu1"));
    EXPECT_EQ(p->ChoixCouleurSkin.Get(QStringLiteral("FicheCours"), QString()), QStringLiteral("Jeu3"));
    EXPECT_EQ(p->ChoixCouleurSkin.Get(QStringLiteral("Domaine"), int32_t(0)), 15790320);
    EXPECT_TRUE(p->ChoixCouleurSkin.ProprieteExiste(QStringLiteral("ETATS")));
    EXPECT_TRUE(p->SontModifies());
}

} // namespace
