// The follow-up of one's own booking requests offscreen, on the real list control, over the small
// request base of the queries with a recording world: only the user's own extracted requests
// listed and all counted, processed rows grey with the answer and its date, the rooms of a
// pending request red when they were not free, and nothing deleted.

#include "business/relations/AccesUtilisateur.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/CanevasEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/demandes/lignes/AffichageListeSuiviDeDemandes.h"
#include "screens/demandes/lignes/TextesListeDemandesEssai.h"
#include "screens/demandes/suivi/FicheListeSuiviDeDemandes.h"
#include "screens/demandes/suivi/InfoColonneOVSuiviDeDemandes.h"
#include "screens/demandes/suivi/MondeSuiviDemandes.h"
#include "screens/testing/CelluleDessineeEssai.h"
#include "screens/testing/HoteEcranEssai.h"
#include "timetable/testing/RequetesDemandesReservationEssai.h"
#include "users/parametres/InfosListes.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPointer>

#include <memory>
#include <set>

namespace orv {
namespace {

using ColS = TypeColonneSuiviDeDemandes;
using E = TypeEtatDemandeReservation;
using test::Semaines;

// The fake texts with the rooms asked for.
class TTextesSuiviEcranEssai : public test::TTextesListeDemandesEssai
{
public:
    // The same rooms go to every request, whatever its number, and the list is empty until a test
    // fills it.
    QStringList SallesDemandees(uint32_t) override { return Salles; }
    QStringList Salles;
};

// Stands in for the program between the test base and the screen. Requests come from the base held
// by reference, while `Extraites`, `Tri` and `Visibles` are plain settings that a test can change
// before it builds the screen. `Fiche` and `Alertes` keep what the screen sends out, so no sheet
// or box opens during a run.
class TMondeSuiviEssai : public test::THoteEcranEssai<IMondeSuiviDemandes>
{
public:
    explicit TMondeSuiviEssai(test::TDemandesEssai& AT) : T(AT)
    {
        // Starts at 1, so the column of value 0 is never among the shown ones; `AppliquerColonnes`
        // walks the same range.
        for (int32_t c = 1; c < NombreColonnesSuiviDeDemandes; ++c)
            Visibles.Inclure(ColS(c));
    }
    TXiDemandeReservation* Demandes() override { return &T.Demandes; }
    ITextesListeDemandes& Textes() override { return TextesEssai; }
    std::vector<uint32_t> MesDemandes() override
    {
        // Filters on the requester's number and on the user kind together, without looking at
        // `Extraites`: this is the wider set that the counter's second figure is checked against.
        return T.Demandes.NumerosArticlesDeDemandeurNumeroEtGenre(T.Demandeur,
                                                                  TypeDemandeurDemandeReservation::ddrUtilisateur);
    }
    bool DansMesDemandesExtraites(uint32_t ADemande) override { return Extraites.count(ADemande) != 0; }
    bool EstAdministrateurDuProfil() override { return true; }
    ColS ColonneTri() override { return Tri; }
    void DefinirColonneTri(ColS AColonne) override { Tri = AColonne; }
    bool AvecColonneSite() override { return true; }
    TEnsembleColonnesLignes ColonnesVisibles() override { return Visibles; }
    void AppliquerColonnes(TSXSkinListe& AListe) override
    {
        // A column whose name gives no number above 0 in the list is skipped, so columns may be
        // missing. The others all get width 80, which keeps the layout independent of any stored
        // setting.
        for (int32_t c = 1; c < NombreColonnesSuiviDeDemandes; ++c)
            if (const int32_t n = AListe.NumeroColonneParNom(NomColonneSuivi(ColS(c))); n > 0)
                AListe.ModifierLargeurColonne(n, 80);
    }
    void EnregistrerColonnes(TSXSkinListe&) override {}
    void PersonnaliserColonnes(TSXSkinListe&) override {}
    // Replaces the previous courses, so only the last load can be read back, whereas `Alerte` adds
    // each message to the earlier ones.
    void ChargerFicheCours(const std::vector<uint32_t>& ACours) override { Fiche = ACours; }
    void MontrerFicheCours() override {}
    void MasquerFicheCours() override {}
    void Alerte(const QString& AMessage) override { Alertes << AMessage; }

    test::TDemandesEssai& T;
    TTextesSuiviEcranEssai TextesEssai;
    std::set<uint32_t> Extraites;
    ColS Tri = ColS::ColDateSD;
    TEnsembleColonnesLignes Visibles;
    std::vector<uint32_t> Fiche;
    QStringList Alertes;
};

class SuiviDemandesEcran : public ::testing::Test
{
protected:
    // The selections in `InfosListes` are shared beyond one screen, so they are reset before and
    // after each test; otherwise rows selected in one test would still be selected in the next.
    SuiviDemandesEcran() { ReinitialiserInfosListes(); }
    ~SuiviDemandesEcran() override
    {
        // `Creer` gives the screen no parent, so the fixture has to destroy it. This is done in
        // the destructor's body because the screen refers to `M`, and the members are destroyed
        // only after the body ends. The `QPointer` is null when no screen was made or it is
        // already gone, and nothing is then deleted.
        Possede<QWidget> fin(Ecran.data());
        fin.reset();
        ReinitialiserInfosListes();
    }
    void SetUp() override { ASSERT_TRUE(Traductions.Charger({{"SupConstLe", "le"}})); }
    // Each call makes its own course over weeks 1 to 4 and a request for it. With `AExtraite`
    // false the request still belongs to the user but stays out of `Extraites`, so it counts
    // without being listed.
    uint32_t Demande(E AEtat = E::tdrDemandeAttente, bool AExtraite = true)
    {
        const uint32_t d = T.Demande(T.Cours(Semaines(1, 4)), Semaines(1, 4), AEtat);
        if (AExtraite)
            M.Extraites.insert(d);
        return d;
    }
    // Call it once the requests are ready, since the tests read the table straight afterwards
    // without refreshing it. The screen is remembered before it is initialised, so the destructor
    // can free it even if a later step fails.
    TFicheListeSuiviDeDemandes* Creer()
    {
        TFicheListeSuiviDeDemandes* e = TImplFrameAffichage::Construire<TFicheListeSuiviDeDemandes>(nullptr, M);
        Ecran = e;
        e->resize(1200, 500);
        e->InitialiserListe();
        // A named rectangle is needed because `RetaillerAffichage` takes it by non-const
        // reference.
        QRect r(0, 0, 1200, 500);
        e->RetaillerAffichage(nullptr, r);
        return e;
    }
    TAffichageListeSuiviDeDemandes& Table() { return *Ecran->TableAffichage(); }
    // The requests' rows clicked in the screen on show, the first alone and the others with Ctrl,
    // as a user selects them.
    void Selectionner(const std::vector<uint32_t>& ADemandes)
    {
        Ecran->show();
        test::CliquerLignesDesNumeros(*Ecran->Liste(), Table(), ADemandes);
    }
    test::TCanevasEnregistre& Dessiner(ColS AGenre, uint32_t ADemande)
    {
        // The rank counts from 1 and grid rows from 0 with the fixed rows first, hence the -1:
        // with two heading rows, rank 1 gives row 2, the first one under the headings.
        const int32_t ligne = int32_t(Table().RangDuNumero(ADemande)) + Ecran->Liste()->Liste()->FixedRows() - 1;
        return Cellule.Dessiner(*Ecran->Colonne(AGenre), 0, ligne, QRect(0, 0, 200, 19));
    }

    test::TTraductionsEssai Traductions;
    test::TDemandesEssai T;
    // Declared after `T`, which it is built from and keeps a reference to; swapping the two would
    // bind it to a base not yet constructed.
    TMondeSuiviEssai M{T};
    QPointer<TFicheListeSuiviDeDemandes> Ecran;
    test::TCelluleDessineeEssai Cellule;
};

TEST_F(SuiviDemandesEcran, MesDemandesExtraitesListeesToutesComptees)
{
    const uint32_t a = Demande();
    const uint32_t b = Demande(E::tdrDemandeValidee);
    (void)Demande(E::tdrDemandeAttente, false);
    // Another requester's request is neither listed nor counted.
    TypeDemandeReservation autre = T.Demandes.Get(a);
    // A copy of `a` with another requester, so that the requester alone can explain its absence
    // from the count.
    autre.NumeroDemandeur = T.CopieUtilisateur(QStringLiteral("Autre"), 98);
    (void)T.Demandes.CreerCS(autre);
    Creer();
    EXPECT_EQ(Table().GetListeDemandeReservation(), (std::vector<uint32_t>{a, b}));
    // Two rows, `a` and `b`, out of three requests by the user, the third being outside his
    // extraction. Counting the other requester's would give 2 / 4.
    EXPECT_EQ(Ecran->Liste()->LibelleExtraction().Caption(), QStringLiteral("2 / 3"));
    EXPECT_EQ(Ecran->GenreListe(), TypeGenreListe::GL_SuiviDeDemandes);
}

TEST_F(SuiviDemandesEcran, UneDemandeTraiteeEstGriseEtDitSaReponse)
{
    const uint32_t validee = Demande(E::tdrDemandeValidee);
    const uint32_t attente = Demande();
    TypeDemandeReservation d = T.Demandes.Get(validee);
    // 46000 is a count of whole days from the end of 1899; it yields the day expected at the end
    // of the validation text below.
    d.DateReponse = TDateTime(46000.0);
    T.Demandes.ModifierCS(validee, d);
    Creer();
    // These three columns all take the default branch of `DessinerLigne`. The pending request is
    // drawn beside the processed one to show that the grey comes from the state and not from the
    // column.
    for (ColS c : {ColS::ColDateSD, ColS::ColMatiereSD, ColS::ColValidationSD}) {
        SCOPED_TRACE(NomColonneSuivi(c).toStdString());
        EXPECT_EQ(Dessiner(c, validee).Textes.back().Couleur, CouleurDemandeTraitee);
        EXPECT_NE(Dessiner(c, attente).Textes.back().Couleur, CouleurDemandeTraitee);
    }
    EXPECT_EQ(Dessiner(ColS::ColValidationSD, validee).Textes.back().Texte,
              M.TextesEssai.TexteEtat(E::tdrDemandeValidee) + QStringLiteral(" le 09/12/2025"));
}

TEST_F(SuiviDemandesEcran, LesSallesNonLibresDUneDemandeEnAttenteEnRouge)
{
    const uint32_t problemes = Demande();
    const uint32_t libres = Demande();
    const uint32_t traitee = Demande(E::tdrDemandeRefusee);
    // The pending and the refused request get the same room problem, so only their state can
    // explain why one is red and the other grey.
    for (uint32_t n : {problemes, traitee}) {
        TypeDemandeReservation d = T.Demandes.Get(n);
        d.EtatLorsDemande = TypeEtatLorsDemande::eld_Problemes;
        T.Demandes.ModifierCS(n, d);
    }
    Creer();
    EXPECT_EQ(Dessiner(ColS::ColSalleSD, problemes).Textes.back().Couleur, CouleurSallesNonLibres);
    EXPECT_NE(Dessiner(ColS::ColSalleSD, libres).Textes.back().Couleur, CouleurSallesNonLibres);
    // Processed, the request is grey whatever its rooms were.
    EXPECT_EQ(Dessiner(ColS::ColSalleSD, traitee).Textes.back().Couleur, CouleurDemandeTraitee);
}

TEST_F(SuiviDemandesEcran, RienNEstSupprime)
{
    const uint32_t a = Demande(E::tdrDemandeValidee);
    Creer();
    // A real selection is made first; with none, the deletion call would have nothing to act on
    // and the test would prove nothing.
    Selectionner({a});
    Ecran->SupprimerSelection();
    EXPECT_TRUE(T.Demandes.Existe(a));
    EXPECT_EQ(Table().GetListeDemandeReservation(), std::vector<uint32_t>{a});
    // The shared entry still holds `a`: the call leaves the selection alone as well as the
    // request.
    EXPECT_EQ(InfosListes()[size_t(TypeGenreListe::GL_SuiviDeDemandes)].Selection.CopierVersTableau(),
              std::vector<uint32_t>{a});
}

// How the follow-up looks: the group headings over the titles (the answer and the recipients
// without group), a processed request grey with its answer's date, the rooms of a pending request
// not free when asked in red, the selected line.
TEST_F(SuiviDemandesEcran, ImageDuSuivi)
{
    ASSERT_TRUE(Traductions.Charger({{"EcrListeDemandeReservation_RS_CaracteristiquesDemande", "Caractéristiques de la demande"},
                                     {"EcrListeDemandeReservation_RS_CoursAssocie", "Cours associé"},
                                     {"SupOngletDemandeHistorique", "Historique"},
                                     {"SupConstLe", "le"}}));
    const uint32_t validee = Demande(E::tdrDemandeValidee);
    const uint32_t problemes = Demande();
    const uint32_t selectionnee = Demande();
    TypeDemandeReservation d = T.Demandes.Get(validee);
    d.DateReponse = TDateTime(46000.0);
    T.Demandes.ModifierCS(validee, d);
    // Read afresh before each change, so that the answer date set on the previous request is not
    // carried into this one.
    d = T.Demandes.Get(problemes);
    d.EtatLorsDemande = TypeEtatLorsDemande::eld_Problemes;
    d.Effectif = 24;
    T.Demandes.ModifierCS(problemes, d);
    // Made on a fixed day, so that the picture does not follow today's date.
    for (uint32_t n : {validee, problemes, selectionnee}) {
        d = T.Demandes.Get(n);
        d.DateDemande = TDateTime(45990.5);
        T.Demandes.ModifierCS(n, d);
    }
    M.TextesEssai.Salles = {QStringLiteral("101"), QStringLiteral("Labo 2")};
    // In consultation the cells keep the list's own fill, so the grey text shows.
    M.AccesSession = TypeAcces::Consultation;
    Creer();
    Selectionner({selectionnee});
    // Only the inner list's viewport is compared with the reference, not the whole screen.
    EXPECT_TRUE(test::ComparerAvecReference(Ecran->Liste()->Liste()->viewport()->grab().toImage(),
                                            test::DossierReferencesEssai(), QStringLiteral("suivi_demandes")));
}

} // namespace
} // namespace orv
