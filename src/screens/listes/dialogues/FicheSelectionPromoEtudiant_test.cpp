// The dialog of the promotions of students at a date driven offscreen over a scripted world: the
// date it opens on, what a change of date, of sort or of the extracted-only box does to the
// marks, the columns of one or several students, consultation, and what "Valider" sends and
// tells.

#include "screens/listes/dialogues/FicheSelectionPromoEtudiant.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/calendrier/SXbsSkinDateEdit.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "domain/enums/Enumerations.h"
#include "screens/listes/dialogues/MondeSelectionPromoEtudiant.h"
#include "screens/listes/eleves/AffichageListePromosEtudiant.h"
#include "screens/listes/eleves/SourcePromosEtudiant.h"
#include "screens/listes/eleves/testing/PresencesPromosEssai.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace orv {
namespace {

// Promotion 1 "Term" with TD 11 "G1"; promotion 2 "Seconde" not extracted. Students 7 and 8:
// both in promotion 1, only 7 in TD 11, none in promotion 2.
class TSourceFichePromosEssai : public test::TPresencesPromosEssai
{
public:
    TSourceFichePromosEssai() { Presents = {{1, {7, 8}}, {11, {7}}, {2, {}}}; }
    // The two answers never overlap: extracted gives Term (1), not extracted gives Seconde (2). A
    // dialog that shows both kinds has to ask twice.
    std::vector<uint32_t> Promotions(bool AExtraites) override { return AExtraites ? std::vector<uint32_t>{1} : std::vector<uint32_t>{2}; }
    std::vector<uint32_t> TDsOptionsDePromotion(uint32_t APromotion) override
    {
        return APromotion == 1 ? std::vector<uint32_t>{11} : std::vector<uint32_t>{};
    }
    bool Ressource(uint32_t ANumero, TypeRessourcePromoEtudiant& R) override
    {
        // An unknown number answers false and leaves R untouched.
        if (ANumero != 1 && ANumero != 2 && ANumero != 11)
            return false;
        // R is reset before it is filled, so a caller that reuses one structure for several rows
        // keeps nothing of the previous row.
        R = {};
        R.Genre = ANumero == 11 ? TypeGenreRessource::TD : TypeGenreRessource::Classe;
        R.Nom = ANumero == 1 ? QStringLiteral("Term") : ANumero == 2 ? QStringLiteral("Seconde") : QStringLiteral("G1");
        // A TD names the promotion it belongs to (11 gives 1), while a promotion names itself (2
        // gives 2). The partition stays 0 for a promotion.
        R.NumeroClasse = ANumero == 11 ? 1 : ANumero;
        R.NumeroPartition = ANumero == 11 ? 5 : 0;
        return true;
    }
    bool UnePartieAffectee(const std::vector<uint32_t>& AEleves, uint32_t APromotion, TDateTime D) override
    {
        // Term's only part is TD 11, so the question comes down to that TD: true for students 7
        // and 8 because of 7, false for 8 alone.
        return APromotion == 1 && AuMoinsUnPresent(AEleves, 11, D);
    }
    QString DateEntree(uint32_t, uint32_t, TDateTime) override { return QStringLiteral("01/09/2026"); }
    QString DateSortie(uint32_t, uint32_t, TDateTime) override { return {}; }
    int32_t EffectifSemainesAffichees(uint32_t ARessource) override { return Effectif(ARessource, 0); }
    // The rows' source knows no family, although the world below offers family 40 in the sort
    // menu. Sorting by 40 therefore tests the label and the marks, not headings.
    bool FamilleDePromotionsExiste(uint32_t) override { return false; }
    std::vector<uint32_t> RubriquesDeRessource(uint32_t, uint32_t) override { return {}; }
    uint32_t RelationFamille(uint32_t, uint32_t) override { return 0; }
    QString NomRubrique(uint32_t) override { return {}; }
    // Everything is unfolded and visible, so which rows appear depends on the extracted-only box
    // and on no folding left over in the base.
    bool RubriqueDeployee(uint32_t) override { return true; }
    bool RessourceVisible(uint32_t) override { return true; }
    bool PromotionDeployeeDansBase(uint32_t) override { return true; }

};

// The tests set its public fields before they build a dialog and read them back afterwards. Envois
// keeps each call of the service and Alertes each message, so a test can count them as well as
// look inside.
class TMondeFichePromosEssai : public IMondeSelectionPromoEtudiant
{
public:
    ISourcePromosEtudiant& Source() override { return Lignes; }
    TDateTime PremiereDate() override { return EncodeDate(2026, 9, 1); }
    TDateTime DerniereDate() override { return EncodeDate(2027, 7, 4); }
    TDateTime Aujourdhui() override { return Aujourdhui_; }
    bool UniquementExtraits() override { return Extraits; }
    void DefinirUniquementExtraits(bool AValeur) override { Extraits = AValeur; }
    bool Consultation() override { return Consultation_; }
    // The number 40 is also the tag given to ChoixTri. Being positive, it can't be taken for one
    // of the fixed choices, which are 0, -1 and -2.
    std::vector<std::pair<uint32_t, QString>> FamillesDePromotions() override { return {{40, QStringLiteral("Filières")}}; }
    bool ModifierPromotions(const TypeChangementsPromosEleves& AChangements) override
    {
        // The call is recorded before the scripted answer is given, so a failing call is seen by
        // the tests too.
        Envois.push_back(AChangements);
        return Reussite;
    }
    void Alerte(const QString& ATexte) override { Alertes << ATexte; }

    TSourceFichePromosEssai Lignes;
    TDateTime Aujourdhui_ = EncodeDate(2027, 3, 1);
    bool Extraits = false;
    bool Consultation_ = false;
    bool Reussite = true;
    std::vector<TypeChangementsPromosEleves> Envois;
    QStringList Alertes;
};

// Finds the rank of a resource among the rows shown at this moment. Ranks move with the sort and
// the box, so tests name a row by its resource and look the rank up again for each edit. Ranks
// start at 1, which leaves 0 free to mean that the row is not shown.
uint32_t RangDeFichePromos(TFicheSelectionPromoEtudiant& AFiche, uint32_t ARessource)
{
    for (uint32_t r = 1; r <= AFiche.Table().NombreArticlesAffiches(); ++r) {
        TypeAffichageListePromosEtudiant l;
        if (AFiche.Table().GetElementDeRang(r, false, l) && l.NumeroRessource == ARessource)
            return r;
    }
    return 0;
}

// Each dialog keeps a reference to Monde. The fixture owns it and the dialogs are locals of the
// test bodies, so it outlives them.
class FicheSelectionPromoEtudiant : public testing::Test
{
protected:
    // The two default students give one row of each kind: Term has both, G1 only student 7,
    // Seconde neither.
    Possede<TFicheSelectionPromoEtudiant> Fiche(std::vector<uint32_t> AEleves = {7, 8})
    {
        return FairePossede<TFicheSelectionPromoEtudiant>(Monde, std::move(AEleves));
    }
    void Editer(TFicheSelectionPromoEtudiant& AFiche, uint32_t ARessource, const char* AColonne)
    {
        const uint32_t rang = RangDeFichePromos(AFiche, ARessource);
        // A failed ASSERT leaves this helper only, not the test that called it. It keeps rank 0
        // from reaching EditerCellule, whose ranks start at 1.
        ASSERT_NE(rang, 0u) << ARessource;
        AFiche.EditerCellule(rang, QString::fromUtf8(AColonne));
    }

    TMondeFichePromosEssai Monde;
};

// Today is brought into the school year and loses its time of day. 30/06/2026 is before the first
// date and gives 01/09/2026; 15/08/2027 is past the last and gives 04/07/2027; 01/03/2027 at a
// quarter of the day stays 01/03/2027.
TEST_F(FicheSelectionPromoEtudiant, LaDateOuvreDansLAnnee)
{
    struct Cas
    {
        TDateTime Aujourdhui;
        TDateTime Attendue;
        const char* Titre;
    };
    for (const Cas& c : {Cas{EncodeDate(2026, 6, 30), EncodeDate(2026, 9, 1), "Promotions, TD et Options au 01/09/2026"},
                         Cas{EncodeDate(2027, 8, 15) + 0.5, EncodeDate(2027, 7, 4), "Promotions, TD et Options au 04/07/2027"},
                         Cas{EncodeDate(2027, 3, 1) + 0.25, EncodeDate(2027, 3, 1), "Promotions, TD et Options au 01/03/2027"}}) {
        // Set before the dialog is built, because the opening date is read back right after
        // construction.
        Monde.Aujourdhui_ = c.Aujourdhui;
        auto f = Fiche();
        // Compared as numbers because a time of day left in the date would not show in the
        // caption: 0.25 too much fails here only.
        EXPECT_EQ(double(f->DateChoisie()), double(c.Attendue));
        EXPECT_EQ(double(f->DateEditChangement()->Date()), double(c.Attendue));
        EXPECT_EQ(f->Caption(), QString::fromUtf8(c.Titre));
    }
}

// A leaving shows the last day still spent in the promotion, so marking it at 01/03/2027 reads
// 28/02/2027, across the end of a month. An entry shows the date itself.
TEST_F(FicheSelectionPromoEtudiant, LeTexteDuChangement)
{
    const TDateTime d = EncodeDate(2027, 3, 1);
    EXPECT_EQ(TexteChangementPromo(TypeEtatChangementAffectation::ECA_Entree, d), QStringLiteral("entrée le 01/03/2027"));
    EXPECT_EQ(TexteChangementPromo(TypeEtatChangementAffectation::ECA_Sortie, d), QStringLiteral("sortie le 28/02/2027"));
    EXPECT_TRUE(TexteChangementPromo(TypeEtatChangementAffectation::ECA_Aucun, d).isEmpty());
}

TEST_F(FicheSelectionPromoEtudiant, LesColonnesSelonLeNombreDEtudiants)
{
    // The entry and leaving dates belong to one student, so their two columns exist for {7} and
    // are absent for {7, 8}. A column that is not in the list has a negative number.
    for (const auto& [eleves, avecDates] : {std::pair{std::vector<uint32_t>{7}, true}, std::pair{std::vector<uint32_t>{7, 8}, false}}) {
        auto f = Fiche(eleves);
        TSXSkinListe* l = f->ListePromosEtudiant();
        for (const char* nom : {"ColCocheVerte", "ColChangementsAffectation", "ColPromotion", "ColNbEtudiant"})
            EXPECT_GE(l->NumeroColonneParNom(QString::fromUtf8(nom)), 0) << nom;
        EXPECT_EQ(l->NumeroColonneParNom(QStringLiteral("ColEntree")) >= 0, avecDates);
        EXPECT_EQ(l->NumeroColonneParNom(QStringLiteral("ColSortie")) >= 0, avecDates);
        EXPECT_EQ(l->FixedRows(), 2);
    }
}

// One row selected is the table's selected element, whichever row it is; two rows, none.
TEST_F(FicheSelectionPromoEtudiant, LaLigneSelectionneeEstCelleDeLaListe)
{
    auto f = Fiche();
    TSXSkinListe* l = f->ListePromosEtudiant();
    // The two-row case comes last on purpose: the case before it leaves 2 as the selected element,
    // so the 0 expected here shows that the selection was really cleared.
    for (const auto& [lignes, attendu] : {std::pair{std::vector<uint32_t>{3}, 3u}, std::pair{std::vector<uint32_t>{2}, 2u},
                                          std::pair{std::vector<uint32_t>{2, 3}, 0u}}) {
        f->show();
        if (lignes.size() == 1) {
            test::CliquerLignes(*l, lignes);
        } else { // in code: the list allows no multiple selection to a click
            l->DeselectionnerLignes();
            for (const uint32_t ligne : lignes)
                l->AjouterSelection(ligne);
            ASSERT_TRUE(l->SurSelection);
            // The rows were added in code, so the handler is called by hand for the table to learn
            // of the new selection.
            l->SurSelection(l);
        }
        EXPECT_EQ(f->Table().RangElementSelectionne(), attendu) << lignes.size();
    }
}

// The steps go from what keeps the marks to what drops them. The change of date has to stay last,
// since nothing is left to check after it.
TEST_F(FicheSelectionPromoEtudiant, LaDateLaisseLesMarquesLeTriEtLesExtraitsLesGardent)
{
    auto f = Fiche();
    // Shown: Term with its TD (7 is in it), and Seconde (not extracted: the box is unticked).
    EXPECT_EQ(f->Table().NombreArticlesAffiches(), 3u);
    // Neither student is in Seconde, so a tick adds it for the year. Both are in Term, so a mark
    // in the change column can only be a leaving and no question is asked.
    Editer(*f, 2, "ColCocheVerte");
    Editer(*f, 1, "ColChangementsAffectation");
    const auto marques = [&f] {
        const TypeEtatCochesPromos m = f->Table().GetEtatCoches();
        return std::pair{m.PromosAAjouterSurAnnee, m.PromosSortie};
    };
    const auto attendues = std::pair{std::set<uint32_t>{2}, std::set<uint32_t>{1}};
    ASSERT_EQ(marques(), attendues);

    f->ChoixTri(KTriPromosNom);
    EXPECT_EQ(marques(), attendues);
    // The fixed choices take their label from the dictionary, so the key is compared and not a
    // literal; a family shows the name the world gave.
    EXPECT_EQ(f->LabelTri()->text(), Txt_(u"SupColonNomLong"));
    f->ChoixTri(40);
    EXPECT_EQ(marques(), attendues);
    EXPECT_EQ(f->LabelTri()->text(), QStringLiteral("Filières"));
    // The extracted-only box hides Seconde but keeps the marks of the rows still there, and is
    // kept in the user's settings.
    f->show();
    // The click and the typing below go through the real controls, so the window has to be on
    // screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    test::CliquerCase(*f->CBUniquementExtraits());
    EXPECT_TRUE(Monde.Extraits);
    // Only Term's mark is checked, because Seconde's row, which carried the other one, is now
    // hidden.
    EXPECT_EQ(f->Table().GetEtatCoches().PromosSortie, (std::set<uint32_t>{1}));
    EXPECT_EQ(RangDeFichePromos(*f, 2), 0u);

    // The date field sits in the list's title, placed there when the title is drawn.
    QApplication::processEvents();
    test::TaperDansLaZone(*f->DateEditChangement(), QStringLiteral("01/04/2027"));
    EXPECT_EQ(double(f->DateChoisie()), double(EncodeDate(2027, 4, 1)));
    EXPECT_EQ(f->Caption(), QStringLiteral("Promotions, TD et Options au 01/04/2027"));
    EXPECT_TRUE(f->Table().GetEtatCoches().PromosSortie.empty());
    EXPECT_TRUE(f->Table().GetEtatCoches().PromosAAjouterSurAnnee.empty());
}

// A failure changes only the number of alerts: the marks are still sent once and the dialog still
// ends as confirmed. In consultation the call is made too, with the students and the date but four
// empty lists.
TEST_F(FicheSelectionPromoEtudiant, ValiderEnvoieLesMarquesEnUnAppel)
{
    struct Cas
    {
        const char* Nom;
        bool Consultation;
        bool Reussite;
        int Alertes;
    };
    for (const Cas& c : {Cas{"réussi", false, true, 0}, Cas{"un échec", false, false, 1}, Cas{"consultation", true, true, 0}}) {
        SCOPED_TRACE(c.Nom);
        Monde.Consultation_ = c.Consultation;
        Monde.Reussite = c.Reussite;
        Monde.Envois.clear();
        Monde.Alertes.clear();
        auto f = Fiche();
        EXPECT_EQ(f->ListePromosEtudiant()->Liste()->OzMOptions() & AvecModification,
                  c.Consultation ? 0u : uint32_t(AvecModification));
        // The edits are made in consultation as well. They call EditerCellule directly, past the
        // list's own option, and the empty lists expected below show that the dialog itself
        // refuses the marks.
        Editer(*f, 2, "ColCocheVerte");
        // G1 is mixed, with 7 in it and 8 not, and a tick puts both in for the year. It therefore
        // joins Seconde in AjouterSurAnnee.
        Editer(*f, 11, "ColCocheVerte");
        Editer(*f, 1, "ColChangementsAffectation");
        test::TPiloteBoites pilote;
        // The click is queued before Executer, which returns only once the dialog has closed.
        pilote.Puis([&f](QWidget&) { test::CliquerBouton(*f->BtnValider()); });
        EXPECT_TRUE(f->Executer());
        ASSERT_EQ(Monde.Envois.size(), 1u);
        const TypeChangementsPromosEleves& e = Monde.Envois.front();
        EXPECT_EQ(e.Eleves, (std::vector<uint32_t>{7, 8}));
        EXPECT_EQ(double(e.Date), double(EncodeDate(2027, 3, 1)));
        using V = std::vector<uint32_t>;
        // The numbers come in ascending order, since the table keeps its marks in a std::set.
        EXPECT_EQ(e.AjouterSurAnnee, (c.Consultation ? V{} : V{2, 11}));
        EXPECT_TRUE(e.SupprimerSurAnnee.empty());
        EXPECT_TRUE(e.Entree.empty());
        EXPECT_EQ(e.Sortie, (c.Consultation ? V{} : V{1}));
        EXPECT_EQ(Monde.Alertes.size(), c.Alertes);
    }
}

TEST_F(FicheSelectionPromoEtudiant, AnnulerNEnvoieRien)
{
    auto f = Fiche();
    Editer(*f, 2, "ColCocheVerte");
    test::TPiloteBoites pilote;
    pilote.Puis([](QWidget& ABoite) {
        QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack.
        QApplication::sendEvent(&ABoite, &echap);
    });
    EXPECT_FALSE(f->Executer());
    EXPECT_TRUE(Monde.Envois.empty());
    // Without students nothing opens.
    bool confirme = true;
    // The flag starts at true, so finding false proves that the function writes it even when it
    // shows no dialog.
    OuvrirSelectionPromoEtudiant(Monde, {}, confirme);
    EXPECT_FALSE(confirme);
}

// The dialog as the user sees it: two students, Term (both in it) marked to be left at the date,
// its TD G1 (one of them in it) ticked for the whole year, Seconde (none) ticked too.
TEST_F(FicheSelectionPromoEtudiant, ReferenceDuDialogue)
{
    auto f = Fiche();
    Editer(*f, 2, "ColCocheVerte");
    Editer(*f, 11, "ColCocheVerte");
    Editer(*f, 1, "ColChangementsAffectation");
    f->show();
    // The picture is taken only once the window is exposed, because the date field gets its place
    // when the list's title is drawn.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    EXPECT_TRUE(test::ComparerAvecReference(f->grab().toImage(), test::DossierReferencesEssai(), "selection_promo_etudiant"));
}

} // namespace
} // namespace orv
