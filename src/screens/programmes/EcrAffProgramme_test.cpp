// The programmes display driven offscreen over the small test base with the real programme
// services: the message for several teachers, the order arrows and menu, contents added above
// or at the end (the new row scrolled into view and its own name input opened), duplication,
// deletion and its warning, expanding by a click (also in consultation), renames refused,
// consultation's limits, and the programme choice and lessons of the services frame.

#include "screens/programmes/EcrAffProgramme.h"

#include "business/programmes/Programmes.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/AscenseurVListe.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/listeskinnee/DureeHintListe.h"
#include "core/serialisation/Erreur.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "domain/cours/Cours.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/programmes/EcrAffProgrammeService.h"
#include "screens/programmes/EcrSelectionProgramme.h"
#include "screens/programmes/testing/MondeProgrammesEssai.h"
#include "screens/programmes/SupAffProgramme.h"
#include "screens/programmes/SupAffProgrammeService.h"
#include "screens/programmes/testing/BaseProgrammesEssai.h"
#include "timetable/tables/RelationProgrammeRessource.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QSplitter>
#include <QTimer>

#include <functional>
#include <memory>

namespace orv {
namespace {

// Common ground of the screen tests: F holds the data, Monde answers in place of the application
// and records what it is asked, and Fiche is the screen under test. A test creates its data and
// then calls Ouvrir, which fills the screen from it; data changed later shows after a refresh.
class EcranProgrammes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The tests compare whole messages and questions with these texts, so changing one here
        // means changing the expectations too. The assertion stops the test at once if they cannot
        // be loaded.
        ASSERT_TRUE(Traductions.Charger({{QStringLiteral("SupConstAucun1"), QStringLiteral("aucun")},
                                         {QStringLiteral("SupConstNouveau1"), QStringLiteral("Nouveau")},
                                         {QStringLiteral("EcrAffProgrammeCertainsProgrammeOccupee"), QStringLiteral("ASSOCIÉ")},
                                         {QStringLiteral("EcrAffProgrammeVoulezVousSupprimerLeContenuSelec"),
                                          QStringLiteral("Supprimer ?")},
                                         {QStringLiteral("SupConstCe_nom_est_déjà_dans_la_liste.10"), QStringLiteral("Nom pris")},
                                         {QStringLiteral("EcrAffProgrammeSuppressionImpossible"), QStringLiteral("Restent :")},
                                         {QStringLiteral("SupConstLibelle"), QStringLiteral("Libellé")},
                                         {QStringLiteral("EcrAffProgrammeDescriptionColonne"), QStringLiteral("Description")},
                                         {QStringLiteral("EcrAffProgrammeNbSeance"), QStringLiteral("Nb séances")},
                                         {QStringLiteral("SupConstNumero"), QStringLiteral("Numéro")},
                                         {QStringLiteral("EcrAffProgrammePJColonne"), QStringLiteral("Pièce jointe")},
                                         {QStringLiteral("SupProgrammeContenuNumeroSeance"), QStringLiteral("n°")}}));
        // A single teacher by default, because with several the screen shows its message instead
        // of the programmes.
        Monde.Professeurs = {F.Durand};
        // Lets a refresh asked of Monde reach the screen, as the tests that count rows after a
        // change need. Fiche is null before Ouvrir and after TearDown, hence the test.
        Monde.Rafraichir = [this] {
            if (Fiche)
                Fiche->ActualiserProgrammes();
        };
    }
    // The screen goes first, while Monde and F still live: the destructor of its services frame
    // calls Monde.
    void TearDown() override { Fiche.reset(); }

    void Ouvrir(int ALargeur = 900, int AHauteur = 500)
    {
        // The screen is given its size and shown before it is filled, so that the later clicks and
        // scrolling act on a laid-out list. Tests that need rows out of view pass a small height.
        Fiche.reset(TImplFrameAffichage::Construire<TFicheAffichageProgramme>(nullptr, Monde));
        Fiche->resize(ALargeur, AHauteur);
        Fiche->show();
        Fiche->ActualiserProgrammes();
    }
    // The row of that programme or content clicked in the list, on show. A click on a programme's
    // row folds or unfolds it as well: it is clicked twice, which leaves it as it was, selected.
    void Selectionner(uint32_t AProgramme, uint32_t AContenu)
    {
        // The rank is asked again at each click instead of being kept, since the first click on a
        // programme changes the rows displayed.
        const auto cliquer = [&] { test::CliquerLigne(*Fiche->ListeProgramme(), uint32_t(Fiche->Table().RangDe(AProgramme, AContenu))); };
        cliquer();
        if (AContenu == 0)
            cliquer();
    }
    // Returns a pointer into Menu, which the next call replaces, so a result must be used before
    // another entry is asked for. The entries are built anew each time and thus follow the current
    // selection. Null when the key is not among them.
    const TEntreeMenuProgramme* Entree(const char16_t* ACle)
    {
        Menu = Fiche->EntreesMenu();
        for (const TEntreeMenuProgramme& e : Menu)
            if (QStringView(e.Cle) == QStringView(ACle))
                return &e;
        return nullptr;
    }
    // Applies the edit of the named column on the row of that rank.
    void Editer(const char* AColonne, int32_t ARang)
    {
        // Runs the column's own edit procedure, which leads to the inputs that Monde records,
        // without depending on where the cell is drawn.
        TSXSkinListe* liste = Fiche->ListeProgramme();
        const int32_t numero = liste->NumeroColonneParNom(QString::fromLatin1(AColonne));
        TypeToucheDeValidation touche = TypeToucheDeValidation::tvRetour;
        bool continuer = false;
        // The procedure takes grid coordinates counted from 0, while columns and ranks count from
        // 1: with 2 fixed rows, rank 1 is grid row 2 + 1 - 1 = 2.
        liste->Liste()->Colonne(numero)->AppliquerProcedureEdition(liste->Liste()->PositionAfficheeColonne(numero) - 1,
                                                                   liste->FixedRows() + ARang - 1, touche, continuer);
    }
    std::vector<int32_t> Ordres(uint32_t AProgramme)
    {
        std::vector<int32_t> o;
        for (const uint32_t c : F.Base->XiProgrammeContenu()->NumerosArticlesDeProgrammeNumero(AProgramme))
            o.push_back(NoOrdreContenuProgramme(*F.Base, c));
        return o;
    }

    // Declaration order matters: Monde is built on F.Base and Fiche on Monde, so each comes after
    // what it uses and is destroyed before it.
    test::TBaseProgrammesEssai F;
    test::TTraductionsEssai Traductions;
    test::TMondeProgrammesEssai Monde{*F.Base};
    Possede<TFicheAffichageProgramme> Fiche;
    std::vector<TEntreeMenuProgramme> Menu;
};

TEST_F(EcranProgrammes, DeuxProfesseursSeulLeMessage)
{
    // Durand has a programme, so the empty table further down comes from the two teachers selected
    // and not from missing data.
    F.Programme(F.Durand, QStringLiteral("Maths"));
    Monde.Professeurs = {F.Durand, F.Martin};
    Ouvrir();
    EXPECT_FALSE(Fiche->LabelMessageAucuneSelection()->isHidden());
    EXPECT_TRUE(Fiche->PanelProgramme()->parentWidget()->isHidden());
    EXPECT_EQ(Fiche->Table().NombreLignesAffichees(), 0);

    Monde.Professeurs = {F.Durand};
    // The same screen must come back from the message to the list by a plain refresh, without
    // being built again.
    Fiche->ActualiserProgrammes();
    EXPECT_TRUE(Fiche->LabelMessageAucuneSelection()->isHidden());
    EXPECT_EQ(Fiche->Table().NombreLignesAffichees(), 1);
    // Outside consultation the second fixed row is the one where a programme is created; in
    // consultation a single fixed row remains.
    EXPECT_EQ(Fiche->ListeProgramme()->FixedRows(), 2);
    EXPECT_TRUE(Fiche->Titre()->text().startsWith(QStringLiteral("Durand - ")));
}

TEST_F(EcranProgrammes, FlechesEtMenuAuxExtremites)
{
    const uint32_t p = F.Programme(F.Durand, QStringLiteral("Maths"));
    const uint32_t a = F.Contenu(p, QStringLiteral("A"));
    F.Contenu(p, QStringLiteral("B"));
    const uint32_t c = F.Contenu(p, QStringLiteral("C"));
    Ouvrir();
    Selectionner(p, a);
    // A is the first of three contents, so it can go down but not up; the menu entries must agree
    // with the arrows, as both offer the same move.
    EXPECT_FALSE(Fiche->BtnUp()->isEnabled());
    EXPECT_TRUE(Fiche->BtnDown()->isEnabled());
    EXPECT_FALSE(Entree(u"EcrAffProgrammeMenuPopupInversionAvant")->Actif);
    EXPECT_TRUE(Entree(u"EcrAffProgrammeMenuPopupInversionApres")->Actif);
    Selectionner(p, c);
    EXPECT_TRUE(Fiche->BtnUp()->isEnabled());
    EXPECT_FALSE(Fiche->BtnDown()->isEnabled());
    EXPECT_FALSE(Entree(u"EcrAffProgrammeMenuPopupInversionApres")->Actif);
    // A programme row: neither arrow, no content commands.
    Selectionner(p, 0);
    EXPECT_FALSE(Fiche->BtnUp()->isEnabled());
    EXPECT_FALSE(Fiche->BtnDown()->isEnabled());
    EXPECT_FALSE(Entree(u"EcrAffProgrammeAjouterUnContenuDessus")->Visible);
    EXPECT_TRUE(Entree(u"EcrAffProgrammeEleverToutesAssociationCours")->Visible);

    // Up: C and B swap, C stays selected.
    Selectionner(p, c);
    Fiche->DeplacerContenu(-1);
    // C goes from order 3 to 2.
    EXPECT_EQ(NoOrdreContenuProgramme(*F.Base, c), 2);
    ASSERT_EQ(Fiche->Selection().size(), 1u);
    // The selection is checked by programme and content numbers, not by rank: C was displayed at
    // rank 4 and is now at rank 3, so a selection kept by rank would have landed on B.
    EXPECT_EQ(Fiche->Selection().front(), std::make_pair(p, c));
}

TEST_F(EcranProgrammes, ContenuAjouteAuDessusDuPremier)
{
    const uint32_t p = F.Programme(F.Durand, QStringLiteral("Maths"));
    const uint32_t a = F.Contenu(p, QStringLiteral("A"));
    const uint32_t b = F.Contenu(p, QStringLiteral("B"));
    Ouvrir();
    Selectionner(p, a);
    // The argument is the order number the new content takes: 1 puts it above A and pushes A to 2
    // and B to 3. Other tests pass 0 to add at the end.
    Fiche->AjouterContenus(1);
    const std::vector<uint32_t> contenus = F.Base->XiProgrammeContenu()->NumerosArticlesDeProgrammeNumero(p);
    ASSERT_EQ(contenus.size(), 3u);
    const uint32_t nouveau = contenus.front();
    EXPECT_NE(nouveau, a);
    EXPECT_EQ(NoOrdreContenuProgramme(*F.Base, nouveau), 1);
    EXPECT_EQ(NoOrdreContenuProgramme(*F.Base, a), 2);
    EXPECT_EQ(NoOrdreContenuProgramme(*F.Base, b), 3);
    // Its name input opened on its own row.
    ASSERT_EQ(Monde.AppelsTexte.size(), 1u);
    // The programme is at rank 1 and the new content at rank 2, so with 2 fixed rows the input is
    // expected on grid row 2 + 2 - 1 = 3. A row computed before the insertion was displayed would
    // not be reliable here.
    EXPECT_EQ(Monde.AppelsTexte.front().Row, Fiche->ListeProgramme()->FixedRows() + Fiche->Table().RangDe(p, nouveau) - 1);
}

TEST_F(EcranProgrammes, NouveauContenuHorsDeLaVueEstAmeneEtEdite)
{
    const uint32_t p = F.Programme(F.Durand, QStringLiteral("Maths"));
    for (int i = 0; i < 30; ++i)
        F.Contenu(p, QStringLiteral("Contenu %1").arg(i, 2, 10, QLatin1Char('0')));
    // A window 200 pixels high cannot show the programme and its 30 contents, so the row added at
    // the end starts out of view.
    Ouvrir(900, 200);
    Selectionner(p, 0);
    // The answer is queued beforehand because the name input opens inside AjouterContenus, before
    // that call returns.
    Monde.Textes.push_back({true, QStringLiteral("Conclusion"), TypeToucheDeValidation::tvRetour});
    Fiche->AjouterContenus(0);
    ASSERT_EQ(Monde.AppelsTexte.size(), 1u);
    const std::vector<uint32_t> contenus = F.Base->XiProgrammeContenu()->NumerosArticlesDeProgrammeNumero(p);
    const uint32_t nouveau = contenus.back();
    // An empty description, with the column checked next, shows that the typed text went to the
    // name and not into the neighbouring field.
    EXPECT_EQ(DescriptionContenuProgramme(*F.Base, nouveau), QString());
    EXPECT_EQ(Monde.AppelsTexte.front().Col, Fiche->ListeProgramme()->Liste()->PositionAfficheeColonne(
                                                 Fiche->ListeProgramme()->NumeroColonneParNom(QStringLiteral("Libelle"))) - 1);
    EXPECT_EQ(NomContenuProgramme(*F.Base, nouveau), QStringLiteral("Conclusion"));
    // The new content has rank 32, after the programme and 30 contents: the input belongs on grid
    // row 2 + 32 - 1 = 33.
    EXPECT_EQ(Monde.AppelsTexte.front().Row, Fiche->ListeProgramme()->FixedRows() + Fiche->Table().RangDe(p, nouveau) - 1);
}

TEST_F(EcranProgrammes, DupliquerUnProgrammeAvecUnDeSesContenus)
{
    const uint32_t p = F.Programme(F.Durand, QStringLiteral("Maths"));
    const uint32_t a = F.Contenu(p, QStringLiteral("A"));
    F.Contenu(p, QStringLiteral("B"));
    Ouvrir();
    Selectionner(p, 0);
    // Programme and content are selected together, because the point is how Dupliquer treats a
    // content whose own programme is duplicated as well.
    test::CtrlCliquerLigne(*Fiche->ListeProgramme(), uint32_t(Fiche->Table().RangDe(p, a)));
    Fiche->Dupliquer();
    const std::vector<uint32_t> programmes = F.Base->XiProgramme()->NumerosArticlesDeRessourceNumero(F.Durand);
    ASSERT_EQ(programmes.size(), 2u);
    // The duplicated programme keeps its two contents, the copy has two: A was not copied apart.
    for (const uint32_t n : programmes)
        EXPECT_EQ(NombreContenusDuProgramme(*F.Base, n), 2u);
    // After the duplication the selection holds the copy alone; the original programme and A have
    // both left it.
    ASSERT_EQ(Fiche->Selection().size(), 1u);
    EXPECT_NE(Fiche->Selection().front().first, p);
}

TEST_F(EcranProgrammes, SupprimerUnProgrammeAssocieAvertitDAbord)
{
    const uint32_t maths = F.Matiere(QStringLiteral("Maths"));
    const uint32_t p = F.Programme(F.Durand, QStringLiteral("Maths"));
    const uint32_t q = F.Programme(F.Durand, QStringLiteral("Latin"));
    // Only Maths gets a service, so that the two deletions below differ by the association alone.
    F.Associer(p, {F.Classe6A}, {F.Durand}, maths);
    Ouvrir();
    Selectionner(q, 0);
    // First an unassociated programme and a refusal by the user: the question comes without
    // warning, and the programme must survive.
    Monde.ReponseConfirmation = false;
    Fiche->Supprimer();
    ASSERT_EQ(Monde.Questions.size(), 1);
    EXPECT_EQ(Monde.Questions.back(), QStringLiteral("Supprimer ?"));
    EXPECT_TRUE(F.Base->XiProgramme()->Existe(q));

    Selectionner(p, 0);
    Monde.ReponseConfirmation = true;
    Fiche->Supprimer();
    ASSERT_EQ(Monde.Questions.size(), 2);
    // For an associated programme the warning precedes the usual question, in one text with a line
    // break between them.
    EXPECT_EQ(Monde.Questions.back(), QStringLiteral("ASSOCIÉ\nSupprimer ?"));
    EXPECT_FALSE(F.Base->XiProgramme()->Existe(p));
    // The association does not prevent the deletion once confirmed, so no refusal is told.
    EXPECT_TRUE(Monde.Messages.isEmpty());
}

// The programme service of the base, but for deletions, which it refuses.
class TServiceProgrammeRefusant : public TObjetInterfacable, public virtual IServiceProgramme
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceProgramme)
    explicit TServiceProgrammeRefusant(IPtr<IServiceProgramme> AReel) : Reel(std::move(AReel)) {}

    // Everything but the deletion is handed on to the real service, so a test using this class
    // differs from the others in that one answer.
    void Creer(uint32_t ARessource, const QString& ANom, uint32_t& ANumero) override { Reel->Creer(ARessource, ANom, ANumero); }
    void ModifierNom(uint32_t ANumero, const QString& ANom) override { Reel->ModifierNom(ANumero, ANom); }
    void ModifierDeploiement(uint32_t ANumero, bool ADeploye) override { Reel->ModifierDeploiement(ANumero, ADeploye); }
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>&, TypeOptionOperationTableau) override
    {
        // The refusal comes back as a result and is not thrown, whereas the content service
        // further down refuses by an exception: the screen has to report both ways.
        return IPtr<IResultat>(CreerPartage<TErreur>(QStringLiteral("Programme verrouillé.")));
    }
    void AssocierUnService(uint32_t AProgramme, const std::vector<uint32_t>& ARessources,
                           const std::vector<uint32_t>& AProfesseurs, uint32_t AMatiere) override
    {
        Reel->AssocierUnService(AProgramme, ARessources, AProfesseurs, AMatiere);
    }
    void EnleverLeServiceAssocie(uint32_t AProgramme) override { Reel->EnleverLeServiceAssocie(AProgramme); }
    void EnleverLeServiceAssocieI(uint32_t AIdent) override { Reel->EnleverLeServiceAssocieI(AIdent); }

    IPtr<IServiceProgramme> Reel;
};

TEST_F(EcranProgrammes, SuppressionRefuseeNommeLesRestesUneFois)
{
    const uint32_t p = F.Programme(F.Durand, QStringLiteral("Maths"));
    const uint32_t q = F.Programme(F.Durand, QStringLiteral("Latin"));
    const uint32_t c = F.Contenu(q, QStringLiteral("Rome"));
    // The refusing service takes the place of the real one in the list of services under the same
    // interface identifier. This is done before the screen opens, so all its calls go through the
    // replacement.
    auto refusant = CreerPartage<TServiceProgrammeRefusant>(F.Programmes);
    IPtr<TProxyServiceLocal> proxy = CreerPartage<TProxyServiceLocal>();
    proxy->SetService(IServiceProgramme::IID);
    proxy->SetServiceImpl(static_cast<IServiceProgramme*>(refusant.get()));
    F.Liste.DefinirProxy(IServiceProgramme::IID, proxy.get());
    Ouvrir();
    // Set in code: a Ctrl-click on a programme's row folds or unfolds it as well, so two
    // programmes and a content of the second are selected at once here.
    for (const auto& [programme, contenu] : {std::pair{p, 0u}, std::pair{q, 0u}, std::pair{q, c}})
        Fiche->ListeProgramme()->AjouterSelection(uint32_t(Fiche->Table().RangDe(programme, contenu)));
    // The selection was made in code, so the handler is called by hand to let the screen take note
    // of it before the deletion.
    Fiche->ListeProgrammeSurSelection();
    Fiche->Supprimer();
    // The content went; both programmes are left and named once, after the refresh.
    EXPECT_FALSE(F.Base->XiProgrammeContenu()->Existe(c));
    EXPECT_TRUE(F.Base->XiProgramme()->Existe(p));
    // Two programmes are refused but one message is expected: the heading, the names in
    // alphabetical order although Maths was created first, then the service's reason once.
    EXPECT_EQ(Monde.Messages, QStringList{QStringLiteral("Restent :\nLatin, Maths\r\nProgramme verrouillé.")});
    // Three rows were displayed, Latin being unfolded with its content Rome; the deleted content
    // leaves the two programmes.
    EXPECT_EQ(Fiche->Table().NombreLignesAffichees(), 2);
}

// The content service of the base, but for new contents and moves, which it refuses.
class TServiceContenuRefusant : public TObjetInterfacable, public virtual IServiceProgrammeContenu
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceProgrammeContenu)
    explicit TServiceContenuRefusant(IPtr<IServiceProgrammeContenu> AReel) : Reel(std::move(AReel)) {}

    void Creer(uint32_t AProgramme, const QString& ANom, uint32_t& ANumero) override { Reel->Creer(AProgramme, ANom, ANumero); }
    void CreerXNouveaux(uint32_t, int32_t, const QString&, std::vector<uint32_t>&) override
    {
        // Thrown before anything is written, so the contents and their order must be found
        // unchanged after the call.
        throw Exception(QStringLiteral("Programme plein."));
    }
    void ModifierNom(uint32_t ANumero, const QString& ANom) override { Reel->ModifierNom(ANumero, ANom); }
    void ModifierDescription(uint32_t ANumero, const QString& ADescription) override
    {
        Reel->ModifierDescription(ANumero, ADescription);
    }
    // Refuses the move in the same way but with another text, which lets the test tell which of
    // the two calls was refused.
    void ModifierNoOrdre(uint32_t, int32_t, bool) override { throw Exception(QStringLiteral("Ordre verrouillé.")); }
    void ModifierNbSeance(uint32_t ANumero, int32_t ANombre) override { Reel->ModifierNbSeance(ANumero, ANombre); }
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& AContenus, TypeOptionOperationTableau AOption) override
    {
        return Reel->SupprimerTableau(AContenus, AOption);
    }

    IPtr<IServiceProgrammeContenu> Reel;
};

// A refused new content or move is told with the service's reason, once, and changes nothing.
TEST_F(EcranProgrammes, AjoutOuDeplacementRefuseEstDit)
{
    const uint32_t p = F.Programme(F.Durand, QStringLiteral("Maths"));
    const uint32_t a = F.Contenu(p, QStringLiteral("A"));
    const uint32_t b = F.Contenu(p, QStringLiteral("B"));
    auto refusant = CreerPartage<TServiceContenuRefusant>(F.Contenus);
    IPtr<TProxyServiceLocal> proxy = CreerPartage<TProxyServiceLocal>();
    proxy->SetService(IServiceProgrammeContenu::IID);
    proxy->SetServiceImpl(static_cast<IServiceProgrammeContenu*>(refusant.get()));
    F.Liste.DefinirProxy(IServiceProgrammeContenu::IID, proxy.get());
    Ouvrir();
    // One case for each action: the name shown on failure, the call itself, and the reason the
    // user must read.
    struct TCas
    {
        const char* Nom;
        std::function<void()> Action;
        const char* Message;
    };
    // The two additions go through different arguments, 1 for above the selected content and 0 for
    // the end, and must both report the refusal.
    for (const TCas& c : {TCas{"ajout au-dessus", [&] { Fiche->AjouterContenus(1); }, "Programme plein."},
                          TCas{"ajout a la fin", [&] { Fiche->AjouterContenus(0); }, "Programme plein."},
                          TCas{"descendre", [&] { Fiche->DeplacerContenu(1); }, "Ordre verrouillé."}}) {
        SCOPED_TRACE(c.Nom);
        // Cleared for each case; otherwise the messages of the previous one would make the
        // comparison with a single text fail.
        Monde.Messages.clear();
        // A is selected again each time, so each case starts from the same state; being first, it
        // can also be moved down, so the last case does reach the service.
        Selectionner(p, a);
        c.Action();
        EXPECT_EQ(Monde.Messages, QStringList{QString::fromUtf8(c.Message)});
        // Comparing the whole list of numbers catches an extra content as well as a changed order.
        EXPECT_EQ(F.Base->XiProgrammeContenu()->NumerosArticlesDeProgrammeNumero(p), (std::vector<uint32_t>{a, b}));
        EXPECT_EQ(NoOrdreContenuProgramme(*F.Base, a), 1);
        EXPECT_EQ(NoOrdreContenuProgramme(*F.Base, b), 2);
    }
}

TEST_F(EcranProgrammes, UnClicDeploieAussiEnConsultation)
{
    const uint32_t p = F.Programme(F.Durand, QStringLiteral("Maths"));
    const uint32_t a = F.Contenu(p, QStringLiteral("A"));
    F.Contenu(p, QStringLiteral("B"));
    Monde.AccesSession = TypeAcces::Consultation;
    Ouvrir();
    // One fixed row instead of 2: the row for creating a programme is missing in consultation.
    EXPECT_EQ(Fiche->ListeProgramme()->FixedRows(), 1);
    EXPECT_EQ(Fiche->Table().NombreLignesAffichees(), 3);
    // The grid row equal to the number of fixed rows is the first programme's. The release of the
    // mouse is passed to the handler directly.
    Fiche->ListeProgrammeMouseUp(Fiche->ListeProgramme()->FixedRows(), false);
    // The folding is written to the base even in consultation; the three rows, programme, A and B,
    // become one.
    EXPECT_FALSE(ProgrammeEstDeploye(*F.Base, p));
    EXPECT_EQ(Fiche->Table().NombreLignesAffichees(), 1);
    Fiche->ListeProgrammeMouseUp(Fiche->ListeProgramme()->FixedRows(), false);
    EXPECT_EQ(Fiche->Table().NombreLignesAffichees(), 3);

    // Nothing else changes: no arrows, no commands, no edits but the documents.
    Selectionner(p, a);
    // B lies below A, so in modification the down arrow would be enabled: it is the access right
    // that disables it.
    EXPECT_FALSE(Fiche->BtnDown()->isEnabled());
    for (const TEntreeMenuProgramme& e : Fiche->EntreesMenu())
        EXPECT_FALSE(e.Actif);
    // Rank 2 is content A, under its programme at rank 1. None of the three edits may open an
    // input.
    Editer("Libelle", 2);
    Editer("Description", 2);
    Editer("NbSeance", 2);
    EXPECT_TRUE(Monde.AppelsTexte.empty());
    Editer("PJ", 2);
    ASSERT_EQ(Monde.Documents.size(), 1u);
    // The documents are asked for by teacher and content, which is what Monde records as a pair.
    EXPECT_EQ(Monde.Documents.front(), std::make_pair(F.Durand, a));
    // The deletion has to stop before its question, not after the answer.
    Fiche->Supprimer();
    EXPECT_TRUE(Monde.Questions.isEmpty());
}

TEST_F(EcranProgrammes, LeBoutonDeploieOuReplieTout)
{
    const uint32_t p = F.Programme(F.Durand, QStringLiteral("Maths"));
    const uint32_t q = F.Programme(F.Durand, QStringLiteral("Latin"), false);
    F.Contenu(p, QStringLiteral("A"));
    F.Contenu(q, QStringLiteral("B"));
    Ouvrir();
    // Maths is unfolded with A and Latin is folded with B hidden: three rows out of four.
    EXPECT_EQ(Fiche->Table().NombreLignesAffichees(), 3);
    // The list's unfold button on its right panel, clicked twice: it starts folded, so all are
    // unfolded, then all folded.
    TSXFlatBoutonImage* bouton = Fiche->ListeProgramme()->PanelDroite()->Bouton(TBoutonListe::Deploiement);
    // An assertion, since the button is dereferenced just below.
    ASSERT_NE(bouton, nullptr);
    test::CliquerBouton(*bouton);
    // Each click is checked on the programme whose state it changes: Latin was the folded one, and
    // after the second click Maths is the one seen to close. The row counts, 4 then 2, cover the
    // other.
    EXPECT_TRUE(ProgrammeEstDeploye(*F.Base, q));
    EXPECT_EQ(Fiche->Table().NombreLignesAffichees(), 4);
    test::CliquerBouton(*bouton);
    EXPECT_FALSE(ProgrammeEstDeploye(*F.Base, p));
    EXPECT_EQ(Fiche->Table().NombreLignesAffichees(), 2);
}

TEST_F(EcranProgrammes, RenommerRefuseGardeLAncienNom)
{
    const uint32_t p = F.Programme(F.Durand, QStringLiteral("Maths"));
    F.Programme(F.Durand, QStringLiteral("Latin"));
    Ouvrir();
    // The name of the teacher's other programme, to provoke the refusal of a duplicate.
    Monde.Textes.push_back({true, QStringLiteral("Latin"), TypeToucheDeValidation::tvRetour});
    Editer("Libelle", Fiche->Table().RangDe(p, 0));
    EXPECT_EQ(Monde.Messages, QStringList{QStringLiteral("Nom pris")});
    EXPECT_EQ(Monde.Bips, 1);
    // The table is checked and not only the base: the list must show the former name again after
    // the refused input.
    EXPECT_EQ(Fiche->Table().Ligne(Fiche->Table().RangDe(p, 0))->NomProgramme, QStringLiteral("Maths"));

    // The spaces around the name are removed before it is stored; the inner text, accent included,
    // stays as typed.
    Monde.Textes.push_back({true, QStringLiteral("  Algèbre "), TypeToucheDeValidation::tvRetour});
    Editer("Libelle", Fiche->Table().RangDe(p, 0));
    EXPECT_EQ(NomProgramme(*F.Base, p), QStringLiteral("Algèbre"));
}

TEST_F(EcranProgrammes, CreationDUnProgrammeEtDeSesContenus)
{
    Ouvrir();
    // Two answers are prepared because creation asks twice: first the name, then how many contents
    // to create with it.
    Monde.Textes.push_back({true, QStringLiteral("Physique"), TypeToucheDeValidation::tvRetour});
    Monde.Nombres.push_back(3);
    TSXSkinListe* liste = Fiche->ListeProgramme();
    const int32_t numero = liste->NumeroColonneParNom(QStringLiteral("Libelle"));
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvRetour;
    bool continuer = false;
    // The edit is made on the last fixed row, above the first programme: with 2 fixed rows that is
    // grid row 1. No programme exists yet, so there is no ordinary row to edit.
    liste->Liste()->Colonne(numero)->AppliquerProcedureEdition(liste->Liste()->PositionAfficheeColonne(numero) - 1,
                                                               liste->FixedRows() - 1, touche, continuer);
    const std::vector<uint32_t> programmes = F.Base->XiProgramme()->NumerosArticlesDeRessourceNumero(F.Durand);
    ASSERT_EQ(programmes.size(), 1u);
    EXPECT_EQ(NombreContenusDuProgramme(*F.Base, programmes.front()), 3u);
    // The new programme is displayed unfolded: its own row and the 3 contents.
    EXPECT_EQ(Fiche->Table().NombreLignesAffichees(), 4);
}

// How the list looks: the programme rows on the level colour with their services and totals, the
// contents with their lesson numbers, a description on two rows, the selected content.
TEST_F(EcranProgrammes, ImageDeLaListe)
{
    const uint32_t maths = F.Matiere(QStringLiteral("Maths"));
    const uint32_t p = F.Programme(F.Durand, QStringLiteral("Algèbre"));
    // A description too long for one line, which is what makes the picture show a content on two
    // rows.
    F.Contenu(p, QStringLiteral("Équations"), 3, QStringLiteral("Premier degré, puis systèmes de deux équations à deux inconnues"));
    const uint32_t b = F.Contenu(p, QStringLiteral("Fonctions"), 1);
    F.Associer(p, {F.Classe6A}, {F.Durand}, maths);
    const uint32_t q = F.Programme(F.Durand, QStringLiteral("Géométrie"), false);
    F.Contenu(q, QStringLiteral("Triangles"), 2);
    Ouvrir(900, 400);
    // The selection is part of the picture. Any change to the data, the size or the selected row
    // in this test therefore calls for a new reference image.
    Selectionner(p, b);
    EXPECT_TRUE(test::ComparerAvecReference(Fiche->ListeProgramme()->grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("liste_programmes")));
}

// Both lists keep their hints shown until the pointer leaves; other lists keep the platform's time.
TEST_F(EcranProgrammes, LesHintsDesDeuxListesRestentAffiches)
{
    Ouvrir();
    EXPECT_EQ(DureeHintListe(*Fiche->ListeProgramme()), DureeHintPermanente);
    EXPECT_EQ(DureeHintListe(*Fiche->Services()->ListeService()), DureeHintPermanente);
    // A list created without any setting of its own, to show that the lasting hints are set list
    // by list and not for the whole class.
    TSXSkinListe autre(nullptr);
    EXPECT_EQ(DureeHintListe(autre), DureeHintParDefaut);
}

// ---- the services frame

class CadreServicesProgramme : public EcranProgrammes
{
protected:
    // The base SetUp comes first: it sets Durand as the selected teacher, which is then replaced
    // by a teacher of this fixture whose services depend on nothing else.
    void SetUp() override
    {
        EcranProgrammes::SetUp();
        Prof = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Leroy"));
        Monde.Professeurs = {Prof};
        Maths = F.Matiere(QStringLiteral("Maths"));
        // The course is placed over two weeks and gives two lessons, from which the row counts in
        // these tests follow: one service and two lessons make 3.
        Cours = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 0, 2, test::TBaseEssaiVide::Semaines(1, 2));
        F.DonnerMatiere(Cours, Maths);
        // Teacher and class are attached over the same weeks as the course itself, so that both
        // lessons belong to one and the same service.
        F.RelationCours(Cours, Prof, test::TBaseEssaiVide::Semaines(1, 2));
        F.RelationCours(Cours, F.Classe6A, test::TBaseEssaiVide::Semaines(1, 2));
    }
    // Goes through Fiche, so it can be used only after Ouvrir.
    TFicheAffichageProgrammeService& S() { return *Fiche->Services(); }

    uint32_t Prof = 0, Maths = 0, Cours = 0;
};

TEST_F(CadreServicesProgramme, ServiceEtSeances)
{
    Ouvrir();
    // The lessons are displayed from the start because the list begins at its level 2.
    EXPECT_EQ(S().Table().NombreLignesAffichees(), 3);
    EXPECT_TRUE(S().Table().Ligne(1)->EstLigneService());
}

TEST_F(CadreServicesProgramme, ChoixSansProgrammeNeChangeRien)
{
    Ouvrir();
    Monde.ChoixValide = true;
    // The user validates the row without a programme on a service that has none: EditerCellule
    // reaches neither the association nor its removal.
    Monde.ProgrammeChoisi = 0;
    // The number of fixed rows is also the grid row of the first row under them, here rank 1, the
    // service.
    S().EditerCellule(QStringLiteral("CoursContenu"), S().ListeService()->FixedRows());
    EXPECT_EQ(Monde.AppelsChoix, 1);
    EXPECT_TRUE(Monde.Desassociations.empty());
    EXPECT_TRUE(Monde.Associations.empty());
    EXPECT_EQ(S().Table().NombreLignesAffichees(), 3);
}

TEST_F(CadreServicesProgramme, ChoixDUnProgrammeLAssocie)
{
    const uint32_t p = F.Programme(Prof, QStringLiteral("Maths 6A"));
    Ouvrir();
    Monde.ChoixValide = true;
    Monde.ProgrammeChoisi = p;
    S().EditerCellule(QStringLiteral("CoursContenu"), S().ListeService()->FixedRows());
    EXPECT_EQ(Monde.Associations, std::vector<uint32_t>{p});
    EXPECT_TRUE(ProgrammeAUnServiceAssocie(*F.Base, p));
    // Read from the table after the edit, this shows that the refresh went as far as the services
    // frame and not only that the base was changed.
    EXPECT_EQ(S().Table().Ligne(1)->NumeroProgramme, p);

    // The deletion of the service row removes it.
    test::CliquerLigne(*S().ListeService(), 1);
    // Accepted because the first selected row is a service with a programme; before the
    // association the same request would have been refused.
    EXPECT_TRUE(S().ListeServiceSurRequeteSuppression());
    S().ListeServiceSurSuppression();
    EXPECT_FALSE(ProgrammeAUnServiceAssocie(*F.Base, p));
}

TEST_F(CadreServicesProgramme, EnConsultationOnMontreEtChargeSansAssocier)
{
    const uint32_t p = F.Programme(Prof, QStringLiteral("Maths 6A"));
    // The association is made beforehand, so that the refusals below can come from the access
    // right alone: a service without a programme could not be deleted in any case.
    F.Associer(p, {F.Classe6A}, {Prof}, Maths);
    Monde.AccesSession = TypeAcces::Consultation;
    Ouvrir();
    // The choice would be validated if it opened; the count of 0 shows that it is not even
    // proposed.
    Monde.ChoixValide = true;
    S().EditerCellule(QStringLiteral("CoursContenu"), S().ListeService()->FixedRows());
    EXPECT_EQ(Monde.AppelsChoix, 0);
    test::CliquerLigne(*S().ListeService(), 1);
    EXPECT_FALSE(S().ListeServiceSurRequeteSuppression());
    // Called although the request was refused: the handler tests the access right again by itself.
    S().ListeServiceSurSuppression();
    EXPECT_TRUE(ProgrammeAUnServiceAssocie(*F.Base, p));
    // Hiding and showing the lessons, and the sheet, stay open.
    S().EditerCellule(QStringLiteral("Matiere"), S().ListeService()->FixedRows());
    // Folding leaves the service row alone; the second edit brings both lessons back.
    EXPECT_EQ(S().Table().NombreLignesAffichees(), 1);
    S().EditerCellule(QStringLiteral("Matiere"), S().ListeService()->FixedRows());
    ASSERT_EQ(S().Table().NombreLignesAffichees(), 3);
    // Rank 3 is the second lesson, displayed again by the previous edit.
    test::CliquerLigne(*S().ListeService(), 3);
    EXPECT_EQ(Monde.ChargementsFiche, 1);
}

TEST_F(CadreServicesProgramme, ServiceParmiLesSeancesNeChargeRien)
{
    Ouvrir();
    // Set in code: a Ctrl-click on a lesson takes the service row out of the selection, so no
    // click reaches a service row among lessons; the handler must still load nothing with one.
    S().ListeService()->AjouterSelection(1);
    S().ListeService()->AjouterSelection(2);
    S().ListeServiceSurSelection();
    EXPECT_EQ(Monde.ChargementsFiche, 0);
    test::CliquerLigne(*S().ListeService(), 2);
    // Still one loading although the handler adds the other lesson to the selection afterwards:
    // the flag raised around that step keeps it from loading again.
    EXPECT_EQ(Monde.ChargementsFiche, 1);
    EXPECT_EQ(Monde.Fiche, std::vector<uint32_t>{Cours});
    // Both lessons of the course on the sheet are selected.
    EXPECT_EQ(S().ListeService()->NombreLignesSelectionnees(), 2);
}

TEST_F(CadreServicesProgramme, LeProgrammeDeposeSurUnServiceYEstAssocie)
{
    const uint32_t p = F.Programme(Prof, QStringLiteral("Maths 6A"));
    Ouvrir();
    // The programme must be selected in the left list, since the drop carries the selection.
    Selectionner(p, 0);
    TSXSkinListe* services = S().ListeService();
    const QRect cellule = services->Liste()->CellRect(1, services->FixedRows());
    // CellRect gives coordinates in the grid's viewport, while the handler of the other list
    // receives a point on the screen; the conversion makes the drop fall in the middle of the
    // service row.
    const QPoint global = services->Liste()->viewport()->mapToGlobal(cellule.center());
    // Dragging out of the list arrives as a deletion. Over a service row it has to associate
    // instead: the programme still exists and no question was asked.
    Fiche->ListeProgrammeSurSuppression(global);
    EXPECT_TRUE(ProgrammeAUnServiceAssocie(*F.Base, p));
    EXPECT_TRUE(F.Base->XiProgramme()->Existe(p));
    EXPECT_TRUE(Monde.Questions.isEmpty());
}

// How the services look: the service row bold on the level colour with its programme, its lessons
// numbered with the content each covers, the lesson's date, duration and state picture.
TEST_F(CadreServicesProgramme, ImageDesServices)
{
    const uint32_t p = F.Programme(Prof, QStringLiteral("Maths 6A"));
    F.Contenu(p, QStringLiteral("Nombres entiers"), 1);
    F.Contenu(p, QStringLiteral("Fractions"), 2);
    F.Associer(p, {F.Classe6A}, {Prof}, Maths);
    // The programmes panel keeps its width; the services take the rest.
    Monde.Largeur = 300;
    Ouvrir(1200, 300);
    // Lets the pending layout and paint events run, so that the picture is taken from the final
    // column widths.
    QCoreApplication::processEvents();
    ASSERT_EQ(S().Table().NombreLignesAffichees(), 3);
    EXPECT_TRUE(test::ComparerAvecReference(S().ListeService()->grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("services_programme")));
}

// ---- the programme choice dialog

class DialogueChoixProgramme : public EcranProgrammes
{
protected:
    // The dialog tests work without the main screen: Table is filled directly from the base. The
    // programme is created folded, so that unfolding it in the dialog can be told from the state
    // kept in the base.
    void SetUp() override
    {
        EcranProgrammes::SetUp();
        P = F.Programme(F.Durand, QStringLiteral("Maths"), false);
        C = F.Contenu(P, QStringLiteral("A"));
        Table.Remplir(*F.Base, {F.Durand});
    }
    TXiAffichageProgramme Table;
    uint32_t P = 0, C = 0;
};

TEST_F(DialogueChoixProgramme, SansProgrammeValideAvecZero)
{
    TFicheSelectionProgramme fiche(Table, Monde);
    // A value that no answer of this test can give, so the 0 read at the end must have been
    // written by the dialog.
    uint32_t choisi = 99;
    // AfficherSelectionProgramme blocks until the dialog closes, so the clicks are scheduled
    // before it is called and run inside its event loop.
    QTimer::singleShot(0, &fiche, [&] {
        // The no-programme row first.
        test::CliquerLigne(*fiche.ListeSelection(), 1);
        EXPECT_TRUE(fiche.BtnValider()->isEnabled());
        test::CliquerBouton(*fiche.BtnValider());
    });
    EXPECT_EQ(fiche.AfficherSelectionProgramme(choisi), mrOk);
    // The 0 is what the services frame takes as the wish to remove the association.
    EXPECT_EQ(choisi, 0u);
}

TEST_F(DialogueChoixProgramme, ContenuNonValidableEtDeploiementLocal)
{
    TFicheSelectionProgramme fiche(Table, Monde);
    // The row for no programme and the folded programme.
    EXPECT_EQ(Table.NombreLignesAffichees(), 2);
    // Ten rows high at least for a short list.
    EXPECT_GE(fiche.height(), fiche.HauteurMinimale());
    EXPECT_GE(fiche.ListeSelection()->height(), NombreLignesMinSelectionProgramme * 19);

    // Rank turned into a grid row as in Editer. Content A appears and makes the third row.
    fiche.ListeSelectionMouseUp(fiche.ListeSelection()->FixedRows() + Table.RangDe(P, 0) - 1, false);
    EXPECT_EQ(Table.NombreLignesAffichees(), 3);
    // Unlike a click in the main screen, unfolding in the dialog changes its table alone and
    // leaves the programme folded in the base.
    EXPECT_FALSE(ProgrammeEstDeploye(*F.Base, P));
    // Set in code: the dialog's state before it shows (its modal loop opens below).
    fiche.ListeSelection()->DeselectionnerLignes();
    fiche.ListeSelection()->AjouterSelection(uint32_t(Table.RangDe(P, C)));
    fiche.ListeSelectionSurSelection();
    // A service is associated with a whole programme, so a selected content leaves nothing to
    // validate.
    EXPECT_FALSE(fiche.BtnValider()->isEnabled());

    uint32_t choisi = 99;
    QTimer::singleShot(0, &fiche, [&] {
        // Called in code: no user reaches the disabled button; a content row must not close the dialog.
        fiche.BtnValiderClick();
        // The dialog must still be open here; had it closed, the clicks that follow would have no
        // window to act on.
        EXPECT_FALSE(fiche.isHidden());
        // The programme's row clicked (which folds it again) and validated.
        test::CliquerLigne(*fiche.ListeSelection(), uint32_t(Table.RangDe(P, 0)));
        EXPECT_TRUE(fiche.BtnValider()->isEnabled());
        test::CliquerBouton(*fiche.BtnValider());
    });
    EXPECT_EQ(fiche.AfficherSelectionProgramme(choisi), mrOk);
    // The number returned is the programme's, although a content was selected when the dialog
    // opened.
    EXPECT_EQ(choisi, P);
}

// How the dialog looks: the no-programme row, a folded programme with its services text, ten rows
// high.
TEST_F(DialogueChoixProgramme, ImageDuDialogue)
{
    const uint32_t maths = F.Matiere(QStringLiteral("Maths"));
    F.Associer(P, {F.Classe6A}, {F.Durand}, maths);
    // SetUp filled the table before the association existed, so it is filled again to get the
    // services text.
    Table.Remplir(*F.Base, {F.Durand});
    TFicheSelectionProgramme fiche(Table, Monde);
    // Shown without its modal loop, so the test goes on and can take the picture itself.
    fiche.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(test::ComparerAvecReference(fiche.grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("choix_programme")));
}

} // namespace
} // namespace orv
