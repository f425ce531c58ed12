// The families page, its family column and its genre box over a small base: a single family
// shows its sub-families, several the message; a family created in the list has the list's kind
// and opens the creation of its first sub-family at once; a sibling's name is refused and the
// old name stays; consultation leaves the eye column alone and disables the modifying menu
// entries; the user's current family of a kind is kept valid when the page goes; an edit on a
// vanished family is told and stops; the sub-families the base kept after a deletion stay
// selected. The genre box offers its rows by the base's switches, keeps validation disabled
// while every kind is unticked, locks the default family's first row and tells a refusal once it
// has closed.

#include "screens/parametres/familles/FicheFamille.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/selection/ContenuEssai.h"
#include "controls/selection/SXSelec.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "display/principal/BoutonOeil.h"
#include "domain/matieres/Famille.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/parametres/familles/FrameDecoSelecGenreFamille.h"
#include "screens/parametres/familles/InfoColonneOVFamille.h"
#include "screens/parametres/familles/MondeFamilles.h"
#include "screens/testing/HoteEcranEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/SousFamille.h"
#include "users/visibilite/AffichageListeFamille.h"
#include "users/visibilite/Visibilites.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QStringList>
#include <QTimer>

#include <array>
#include <deque>
#include <initializer_list>
#include <map>
#include <tuple>
#include <utility>

// A families page's world over a small test base: the families and sub-families live in the
// base's tables and the fake's changes write there (a name already used is refused, as the
// services do); the user's settings, the dialogs and the in-place input (scripted: one answer per
// call, none left cancels) are recorded, the boxes, beeps and refreshes by the host's fake.
namespace orv::test {

// Tests set the public fields directly and read the outcome in the tables, in `V` or in
// `Services`. A service writes its line to `Services` before it checks anything, so a refused call
// is logged as well. `DefinirVisibilite` logs nothing, so its effect is read through
// `V.EstVisible`.
class TMondeFamillesEssai : public THoteEcranEssai<IMondeFamilles>
{
public:
    // One scripted answer to an in-place input: the text typed and the key that ended it. The key
    // defaults to `tvRetour`, the ordinary validation.
    struct TSaisie
    {
        QString Texte;
        TypeToucheDeValidation Touche = TypeToucheDeValidation::tvRetour;
    };

    // Writes the family straight into the table together with its visibility for the user, without
    // a duplicate check and without a line in `Services`, so tests can set up their data and still
    // expect an empty service log.
    uint32_t Famille(const QString& ANom, std::initializer_list<TypeGenreFamilles> AGenres, bool AVisible = true)
    {
        TypeFamille f;
        f.Nom = ANom;
        // Incremented before use, so the first family gets 1001. The ident is therefore never 0,
        // the value `IdentFamille` and `FamilleDIdent` keep for "no such family", and it does not
        // coincide with the small article numbers of these bases.
        f.Ident = ++FIdent;
        for (const TypeGenreFamilles g : AGenres)
            f.Genres.Inclure(g);
        const uint32_t n = B().XiFamille()->CreerCS(f);
        (void)V.CreerVisibilite(TypeArticleVisible::Famille, n, AVisible);
        return n;
    }
    // Creates without looking for a sibling of the same name; the refusal lives in
    // `CreerSousFamille`, which calls this once its own check has passed.
    uint32_t SousFamille(uint32_t AFamille, const QString& ANom)
    {
        TypeSousFamille s;
        s.NumeroFamille = AFamille;
        s.Nom = ANom;
        return B().XiSousFamille()->CreerCS(s);
    }

    TVisibilites* Visibilites() override { return &V; }
    // Keeps the page's callback and answers null instead of a button. A test plays the eye by
    // changing `Filtrage` and then calling `SurFiltrageModifie` itself.
    Possede<TBoutonOeil> CreerBoutonOeil(TSXSkinListe&, std::function<void()> ASurFiltrageModifie) override
    {
        SurFiltrageModifie = std::move(ASurFiltrageModifie);
        return nullptr;
    }
    TypeGenreFamilles GenreNouvellesFamilles() override { return GenreNouvelles; }
    bool ModulesEtCursusActifs() override { return Modules; }
    bool GestionEleves() override { return Eleves; }

    // Number 0 stands for "no family" and is ruled out before the table is asked.
    bool FamilleExiste(uint32_t AFamille) override
    {
        TypeFamille f;
        return AFamille != 0 && B().XiFamille()->TryGet(AFamille, f);
    }
    // A family that has gone answers an empty set, so a caller can ask about a deleted number
    // without a check of its own.
    TypeGenresFamilles GenresFamille(uint32_t AFamille) override
    {
        TypeFamille f;
        return B().XiFamille()->TryGet(AFamille, f) ? f.Genres : TypeGenresFamilles();
    }
    // `ParDefaut` at 0 means the base has no default family. The first test keeps family number 0
    // from being taken for the default in that case.
    bool EstFamilleParDefaut(uint32_t AFamille) override { return AFamille != 0 && AFamille == ParDefaut; }
    bool FamilleModifiable(uint32_t AFamille) override { return FamilleExiste(AFamille) && AFamille != ParDefaut; }
    // Walks the name index, so the answer is in name order. The position in this vector plus one
    // is the rank of a family within its kind, and `front()` is the family of rank 1.
    std::vector<uint32_t> FamillesDuGenre(TypeGenreFamilles AGenre) override
    {
        std::vector<uint32_t> r;
        for (const uint32_t n : B().XiFamille()->FIndexParNom->NumerosArticles())
            if (B().XiFamille()->EstUneFamilleDuGenre(n, AGenre))
                r.push_back(n);
        return r;
    }
    uint32_t IdentFamille(uint32_t AFamille) override
    {
        TypeFamille f;
        return B().XiFamille()->TryGet(AFamille, f) ? f.Ident : 0;
    }
    // Answers 0 for an ident that is 0 or belongs to no family left in the table, which is how a
    // deleted family shows up when it is looked up again by ident.
    uint32_t FamilleDIdent(uint32_t AIdent) override
    {
        for (const uint32_t n : B().XiFamille()->FIndexParNom->NumerosArticles())
            if (AIdent != 0 && IdentFamille(n) == AIdent)
                return n;
        return 0;
    }
    // The name is compared with the families of the whole table, whatever their kinds. `ANumero`
    // is written on success only; after a refusal it still holds what the caller put there.
    TStatut CreerFamille(TypeGenreFamilles AGenre, const QString& ANom, uint32_t& ANumero) override
    {
        Services << QStringLiteral("CreerFamille %1 %2").arg(int(AGenre)).arg(ANom);
        if (B().XiFamille()->NumeroArticleDeNom(ANom) != 0)
            return TStatut::Echec(QStringLiteral("nom pris"));
        ANumero = Famille(ANom, {AGenre});
        return TStatut::Succes();
    }
    TStatut RenommerFamille(uint32_t AFamille, const QString& ANom) override
    {
        Services << QStringLiteral("RenommerFamille %1 %2").arg(AFamille).arg(ANom);
        if (B().XiFamille()->NumeroArticleDeNom(ANom) != 0)
            return TStatut::Echec(QStringLiteral("nom pris"));
        // The whole record is read, one field changed and the record written back, so the ident,
        // the kinds and the publication survive a rename.
        TypeFamille f = B().XiFamille()->Get(AFamille);
        f.Nom = ANom;
        (void)B().XiFamille()->ModifierArticle(AFamille, f);
        return TStatut::Succes();
    }
    TStatut ModifierPublication(uint32_t AFamille, bool APubliee) override
    {
        Services << QStringLiteral("ModifierPublication %1 %2").arg(AFamille).arg(APubliee);
        TypeFamille f = B().XiFamille()->Get(AFamille);
        f.EstPublie = APubliee;
        (void)B().XiFamille()->ModifierArticle(AFamille, f);
        return TStatut::Succes();
    }
    // The refusal is decided before anything is written: if one removed kind is in
    // `GenresUtilises`, the additions of the same call are dropped too and the family keeps its
    // kinds as they were.
    TStatut ModifierGenres(uint32_t AFamille, const TypeGenresFamilles& AAjoutes, const TypeGenresFamilles& ARetires) override
    {
        Services << QStringLiteral("ModifierGenres %1 +%2 -%3").arg(AFamille).arg(EnTexte(AAjoutes)).arg(EnTexte(ARetires));
        for (const TypeGenreFamilles g : GenresUtilises)
            if (ARetires.Contient(g))
                return TStatut::Echec(QStringLiteral("genre utilisé"));
        TypeFamille f = B().XiFamille()->Get(AFamille);
        // Relies on the kinds being numbered 0 to 7, as `Rangs` and `Cumuls` do with their eight
        // places. A kind numbered beyond that would be neither added nor removed here. Within one
        // pass the addition comes first, so a kind present in both sets ends up removed.
        for (int i = 0; i < 8; ++i) {
            const auto g = TypeGenreFamilles(i);
            if (AAjoutes.Contient(g))
                f.Genres.Inclure(g);
            if (ARetires.Contient(g))
                f.Genres.Exclure(g);
        }
        (void)B().XiFamille()->ModifierArticle(AFamille, f);
        return TStatut::Succes();
    }
    // Stands for an owner dialog that the user validated: nothing is shown or changed, and only
    // the number of families is logged.
    bool ModifierProprietaires(QWidget*, const std::vector<uint32_t>& AFamilles) override
    {
        Services << QStringLiteral("ModifierProprietaires %1").arg(AFamilles.size());
        return true;
    }
    void DefinirVisibilite(const std::vector<uint32_t>& AFamilles, bool AVisible) override
    {
        for (const uint32_t f : AFamilles)
            (void)V.ModifierVisibilite(TypeArticleVisible::Famille, f, AVisible);
    }
    // Deletes without asking for confirmation and answers true as soon as the list holds a family.
    // `ParDefaut` is not looked at here.
    bool SupprimerFamilles(const std::vector<uint32_t>& AFamilles) override
    {
        Services << QStringLiteral("SupprimerFamilles %1").arg(AFamilles.size());
        for (const uint32_t f : AFamilles)
            (void)B().XiFamille()->DetruireArticle(f);
        return !AFamilles.empty();
    }

    std::vector<TypeSousFamilleChoix> SousFamilles(uint32_t AFamille) override
    {
        std::vector<TypeSousFamilleChoix> r;
        for (const uint32_t s : B().XiSousFamille()->NumerosArticlesDeFamilleNumero(AFamille))
            r.push_back({s, B().XiSousFamille()->Get(s).Nom});
        return r;
    }
    bool SousFamilleExiste(uint32_t ASousFamille) override
    {
        TypeSousFamille s;
        return B().XiSousFamille()->TryGet(ASousFamille, s);
    }
    // A protected sub-family exists but may not be modified, so the page can meet a refusal on a
    // row that is really there.
    bool SousFamilleModifiable(uint32_t ASousFamille) override
    {
        return SousFamilleExiste(ASousFamille) && ASousFamille != SousFamilleProtegee;
    }
    // Names are unique within one family only: two families may each have a sub-family of the same
    // name.
    TStatut CreerSousFamille(uint32_t AFamille, const QString& ANom) override
    {
        Services << QStringLiteral("CreerSousFamille %1 %2").arg(AFamille).arg(ANom);
        if (B().XiSousFamille()->NumeroArticleDeFamilleEtNom(AFamille, ANom) != 0)
            return TStatut::Echec(QStringLiteral("nom pris"));
        (void)SousFamille(AFamille, ANom);
        return TStatut::Succes();
    }
    TStatut RenommerSousFamille(uint32_t ASousFamille, const QString& ANom) override
    {
        Services << QStringLiteral("RenommerSousFamille %1 %2").arg(ASousFamille).arg(ANom);
        // The caller gives only the sub-family, so its family is taken from the stored record
        // before the siblings' names are searched.
        TypeSousFamille s = B().XiSousFamille()->Get(ASousFamille);
        if (B().XiSousFamille()->NumeroArticleDeFamilleEtNom(s.NumeroFamille, ANom) != 0)
            return TStatut::Echec(QStringLiteral("nom pris"));
        s.Nom = ANom;
        (void)B().XiSousFamille()->ModifierArticle(ASousFamille, s);
        return TStatut::Succes();
    }
    // The protected sub-family is passed over and the others are deleted. Asked for two with one
    // protected, it logs "SupprimerSousFamilles 2", deletes one and answers true; asked for the
    // protected one alone, it answers false.
    bool SupprimerSousFamilles(const std::vector<uint32_t>& ASousFamilles) override
    {
        Services << QStringLiteral("SupprimerSousFamilles %1").arg(ASousFamilles.size());
        bool supprime = false;
        for (const uint32_t s : ASousFamilles)
            if (s != SousFamilleProtegee) {
                (void)B().XiSousFamille()->DetruireArticle(s);
                supprime = true;
            }
        return supprime;
    }

    // Ranks count from 1 in the name order of the kind, and 0 means no current family. The family
    // counted for totals is held by ident instead, so it does not shift when a neighbour is
    // deleted.
    uint32_t RangFamilleCourante(TypeGenreFamilles AGenre) override { return Rangs[size_t(AGenre)]; }
    void DefinirRangFamilleCourante(TypeGenreFamilles AGenre, uint32_t ARang) override { Rangs[size_t(AGenre)] = ARang; }
    uint32_t IdentFamillePourCumul(TypeGenreFamilles AGenre) override { return Cumuls[size_t(AGenre)]; }
    void DefinirIdentFamillePourCumul(TypeGenreFamilles AGenre, uint32_t AIdent) override { Cumuls[size_t(AGenre)] = AIdent; }

    using THoteEcranEssai::SaisirTexte;
    bool SaisirTexte(TOzMCustomAbstractList* AListe, int32_t, int32_t ARow, int32_t ALongueurMax, bool,
                     TypeToucheDeValidation& AToucheFinale, QString& ATexte) override
    {
        // Recorded before `ATexte` is overwritten, so `Depart` holds the text the page offered as
        // a starting point and not the scripted answer.
        SaisiesDemandees.push_back({AListe, ARow, ALongueurMax, ATexte});
        // An empty script cancels and leaves `ATexte` alone. This is also what ends a creation
        // that would otherwise go on asking for a further row.
        if (ReponsesSaisies.empty()) {
            AToucheFinale = TypeToucheDeValidation::tvAucune;
            return false;
        }
        const TSaisie r = ReponsesSaisies.front();
        ReponsesSaisies.pop_front();
        // Cuts the answer at the limit, as an input field would: 31 characters typed with a limit
        // of 30 give 30.
        ATexte = r.Texte.left(ALongueurMax);
        AToucheFinale = r.Touche;
        return true;
    }
    void MettreAJourAffichageApresFamilles() override { ++MisesAJourApres; }

    TBaseXiOV& B() { return *Base.Base; }

    // One in-place input asked: the list, the row, the longest text and the starting text.
    struct TSaisieDemandee
    {
        TOzMCustomAbstractList* Liste = nullptr;
        int32_t Ligne = 0;
        int32_t LongueurMax = 0;
        QString Depart;
    };

    // Must stay declared before `V`: members are built in declaration order and the initializer of
    // `V` dereferences `Base.Base`. The same order has `V` destroyed before the base it refers to.
    TBaseEssaiVide Base;
    // The user's data filter: hidden families leave the list when it is on.
    bool Filtrage = false;
    // What the eye runs when the filter setting changes.
    std::function<void()> SurFiltrageModifie;
    // The lambda reads `Filtrage` at each call, so a test can switch the filter on an open page
    // without building the visibilities again. It captures `this`, which ties `V` to this very
    // object.
    TVisibilites V{*Base.Base, [this] { return Filtrage; }};
    bool Modules = false;
    bool Eleves = true;
    TypeGenreFamilles GenreNouvelles = TypeGenreFamilles::GF_Matieres;
    uint32_t ParDefaut = 0;
    uint32_t SousFamilleProtegee = 0;
    // Kinds that `ModifierGenres` refuses to remove, as though something in the base still used
    // them.
    std::vector<TypeGenreFamilles> GenresUtilises;
    std::array<uint32_t, 8> Rangs{};
    std::array<uint32_t, 8> Cumuls{};
    std::deque<TSaisie> ReponsesSaisies;
    std::vector<TSaisieDemandee> SaisiesDemandees;
    // The family services called, in order.
    QStringList Services;
    int MisesAJourApres = 0;

private:
    uint32_t FIdent = 1000;
};

} // namespace orv::test

namespace orv {

namespace {

using GF = TypeGenreFamilles;
using Touche = TypeToucheDeValidation;

// A base with two families: Niveau, for teachers, with the sub-families Débutant and Expert; Pôle,
// for teachers and rooms, with none. The fixture is built anew for each test, so deletions and
// renames do not carry over.
class FicheFamilleTest : public ::testing::Test
{
protected:
    FicheFamilleTest()
    {
        (void)Traductions.Charger({{QStringLiteral("SupConstArticleNExistePlus"), QStringLiteral("N'existe plus")},
                                   {QStringLiteral("SupConstCe_nom_est_déjà_dans_la_liste.10"), QStringLiteral("Nom pris")},
                                   {QStringLiteral("EcrFamilleNonEditable"), QStringLiteral("Non modifiable")}});
        Niveau = M.Famille(QStringLiteral("Niveau"), {GF::GF_Professeurs});
        Pole = M.Famille(QStringLiteral("Pôle"), {GF::GF_Professeurs, GF::GF_Salles});
        Debutant = M.SousFamille(Niveau, QStringLiteral("Débutant"));
        Expert = M.SousFamille(Niveau, QStringLiteral("Expert"));
    }
    // Settings such as `AccesSession` or `GenreNouvelles` are given to `M` before this call. The
    // page is shown and the pending events run so that the lists are laid out before a test clicks
    // in them. The page is a local of the test and goes before `M`, which its destructor still
    // needs.
    Possede<TFicheFamille> Creer()
    {
        Possede<TFicheFamille> p(TImplFrameAffichage::Construire<TFicheFamille>(nullptr, M));
        p->resize(TFicheFamille::Disposition().Taille);
        p->show();
        QCoreApplication::processEvents();
        return p;
    }
    // The families' rows clicked as the user does (Ctrl held after the first).
    static void Selectionner(TFicheFamille& APage, std::initializer_list<uint32_t> AFamilles)
    {
        // Turns family numbers into ranks, which count from 1. A family the list does not show
        // adds no rank, so the selection is then simply smaller. The clicks follow the order of
        // `AFamilles`.
        std::vector<uint32_t> rangs;
        for (const uint32_t f : AFamilles)
            for (int32_t r = 1; r <= int32_t(APage.TableAffichage()->NombreArticlesVisibles()); ++r)
                if (APage.TableAffichage()->NumeroDuRang(r) == f)
                    rangs.push_back(uint32_t(r));
        test::CliquerLignes(*APage.ListeFamilles(), rangs);
    }
    // The cast gives null for a column of another type, and callers use the result without
    // checking it, so `ANom` must name one of the family list's own columns.
    static TInfoColonneOVFamille* Colonne(TFicheFamille& APage, const char* ANom)
    {
        TOzMStringList* g = APage.ListeFamilles()->Liste();
        return dynamic_cast<TInfoColonneOVFamille*>(g->Colonne(g->NumeroColonneParNom(QString::fromLatin1(ANom))));
    }
    // Converts a rank into a grid row by adding the fixed rows less one. With two fixed rows rank
    // 1 is row 2; in consultation, with one, it is row 1. The answer is -1 when the family is not
    // listed.
    static int32_t LigneDe(TFicheFamille& APage, uint32_t AFamille)
    {
        for (int32_t r = 1; r <= int32_t(APage.TableAffichage()->NombreArticlesVisibles()); ++r)
            if (APage.TableAffichage()->NumeroDuRang(r) == AFamille)
                return r + APage.ListeFamilles()->FixedRows() - 1;
        return -1;
    }
    // Runs the column's edit procedure directly, without mouse or keyboard, and answers whether
    // the list would go on editing. The final key is dropped. Nothing in this helper looks at
    // `Editable`.
    static bool Editer(TFicheFamille& APage, const char* AColonne, int32_t ALigne)
    {
        TOzMStringList* g = APage.ListeFamilles()->Liste();
        Touche touche{};
        bool continuer = false;
        const int32_t n = g->NumeroColonneParNom(QString::fromLatin1(AColonne));
        // The number found by name is one more than the column index the edit procedure takes,
        // hence `n - 1`.
        Colonne(APage, AColonne)->AppliquerProcedureEdition(n - 1, ALigne, touche, continuer);
        return continuer;
    }

    test::TTraductionsEssai Traductions;
    test::TMondeFamillesEssai M;
    uint32_t Niveau = 0, Pole = 0, Debutant = 0, Expert = 0;
};

TEST_F(FicheFamilleTest, UneSeuleFamilleMontreSesRubriquesPlusieursLeMessage)
{
    auto page = Creer();
    // The title row and the creation row, the latter being the last fixed row. Consultation has
    // only the title row, so this count also tells whether creation is offered.
    EXPECT_EQ(page->ListeFamilles()->FixedRows(), 2);
    EXPECT_EQ(page->FamilleSelectionnee(), 0u);
    EXPECT_FALSE(page->LabelMessageAucuneSelection()->isHidden());
    EXPECT_TRUE(page->ListeRubriques()->isHidden());

    Selectionner(*page, {Niveau});
    EXPECT_EQ(page->FamilleSelectionnee(), Niveau);
    ASSERT_EQ(page->Rubriques().size(), 2u);
    EXPECT_EQ(page->Rubriques()[0].Nom, QStringLiteral("Débutant"));
    EXPECT_TRUE(page->LabelMessageAucuneSelection()->isHidden());
    EXPECT_FALSE(page->ListeRubriques()->isHidden());
    // The options are a bit mask, so the creation bit is tested alone. It must go again once
    // several families are selected, because a new sub-family would have no single parent.
    EXPECT_NE(page->ListeRubriques()->Liste()->OzMOptions() & AvecCreation, 0u);

    Selectionner(*page, {Niveau, Pole});
    EXPECT_EQ(page->FamilleSelectionnee(), 0u);
    EXPECT_TRUE(page->Rubriques().empty());
    EXPECT_FALSE(page->LabelMessageAucuneSelection()->isHidden());
    EXPECT_TRUE(page->ListeRubriques()->isHidden());
    EXPECT_EQ(page->ListeRubriques()->Liste()->OzMOptions() & AvecCreation, 0u) << "no sub-family can be created";
}

TEST_F(FicheFamilleTest, CreerUneFamilleOuvreLaCreationDeSaPremiereRubrique)
{
    M.GenreNouvelles = GenreFamillesDeOnglet(QStringLiteral("CLASSES"), false);
    auto page = Creer();
    TOzMStringList* familles = page->ListeFamilles()->Liste();
    // The first answer names the family and the second its first sub-family. The request after
    // that finds the script empty and is cancelled, which ends the chain.
    M.ReponsesSaisies = {{QStringLiteral("Filières"), Touche::tvRetour}, {QStringLiteral("Santé"), Touche::tvRetour}};
    // The creation row of the family list: its name column.
    EXPECT_TRUE(Editer(*page, "Nom", familles->FixedRows() - 1));
    const uint32_t filieres = M.B().XiFamille()->NumeroArticleDeNom(QStringLiteral("Filières"));
    ASSERT_NE(filieres, 0u);
    EXPECT_EQ(M.GenresFamille(filieres), TypeGenresFamilles({GF::GF_Classes})) << "the promotions tab's kind only";
    EXPECT_EQ(M.SaisiesDemandees.front().LongueurMax, LongueurMaxNomFamille);

    // `Editer` only ran the column's procedure, so the test calls the end-of-creation handler
    // itself. False stops the family list from offering another creation row while the sub-family
    // list takes over.
    EXPECT_FALSE(page->ListeFamillesSurTerminerCreation()) << "the family list ends its creation";
    EXPECT_EQ(page->FamilleSelectionnee(), filieres);
    // Lets what the handler left in the event queue run before the requests are checked.
    QCoreApplication::processEvents();
    // The click on the sub-family list's creation row asked the first sub-family, then a further
    // one, which the script cancels.
    ASSERT_GE(M.SaisiesDemandees.size(), 2u);
    EXPECT_EQ(M.SaisiesDemandees[1].Liste, page->ListeRubriques()->Liste());
    EXPECT_TRUE(M.Services.contains(QStringLiteral("CreerSousFamille %1 Santé").arg(filieres)));
    ASSERT_EQ(page->Rubriques().size(), 1u);
    EXPECT_EQ(page->Rubriques()[0].Nom, QStringLiteral("Santé"));
}

TEST_F(FicheFamilleTest, NomsRefusesEtVides)
{
    auto page = Creer();
    Selectionner(*page, {Niveau});
    TOzMStringList* rubriques = page->ListeRubriques()->Liste();
    // The sub-families are in name order after the fixed rows: Débutant first, Expert one row
    // below.
    const int32_t ligneExpert = rubriques->FixedRows() + 1;
    Touche touche{};
    bool continuer = false;
    // A sibling's name: refused, the old name stays.
    M.ReponsesSaisies = {{QStringLiteral("Débutant"), Touche::tvRetour}};
    page->EditerRubrique(0, ligneExpert, touche, continuer);
    EXPECT_EQ(M.Messages, QStringList{QStringLiteral("Nom pris")});
    EXPECT_EQ(M.B().XiSousFamille()->Get(Expert).Nom, QStringLiteral("Expert"));
    ASSERT_FALSE(M.SaisiesDemandees.empty());
    // The input opens on the current name, so validating without typing keeps it.
    EXPECT_EQ(M.SaisiesDemandees.back().Depart, QStringLiteral("Expert"));
    // A blank name changes nothing.
    M.ReponsesSaisies = {{QStringLiteral("   "), Touche::tvRetour}};
    page->EditerRubrique(0, ligneExpert, touche, continuer);
    EXPECT_EQ(M.B().XiSousFamille()->Get(Expert).Nom, QStringLiteral("Expert"));
    // A protected sub-family is not edited.
    M.SousFamilleProtegee = Expert;
    // The count of requests is compared before and after: a protected row has to be refused before
    // the input opens, not once a name has been typed.
    const size_t saisies = M.SaisiesDemandees.size();
    page->EditerRubrique(0, ligneExpert, touche, continuer);
    EXPECT_EQ(M.SaisiesDemandees.size(), saisies);

    // Family names: a blank one beeps and leaves the family; a taken one is refused; the
    // default family is not renamed; the input stops at 30 characters.
    const int32_t ligne = LigneDe(*page, Niveau);
    M.Messages.clear();
    M.ReponsesSaisies = {{QStringLiteral("  "), Touche::tvRetour}};
    (void)Editer(*page, "Nom", ligne);
    // The counter runs from the start of the test, so a total of 1 also shows that the blank
    // sub-family name tried earlier made no beep.
    EXPECT_EQ(M.Bips, 1);
    EXPECT_EQ(M.B().XiFamille()->Get(Niveau).Nom, QStringLiteral("Niveau"));
    M.ReponsesSaisies = {{QStringLiteral("Pôle"), Touche::tvRetour}};
    (void)Editer(*page, "Nom", ligne);
    EXPECT_EQ(M.Messages, QStringList{QStringLiteral("Nom pris")});
    EXPECT_EQ(M.B().XiFamille()->Get(Niveau).Nom, QStringLiteral("Niveau"));
    M.ReponsesSaisies = {{QString(31, QLatin1Char('x')), Touche::tvRetour}};
    (void)Editer(*page, "Nom", ligne);
    EXPECT_EQ(M.SaisiesDemandees.back().LongueurMax, 30);
    EXPECT_EQ(M.B().XiFamille()->Get(Niveau).Nom, QString(30, QLatin1Char('x')));
    M.ParDefaut = Niveau;
    const size_t avant = M.SaisiesDemandees.size();
    (void)Editer(*page, "Nom", LigneDe(*page, Niveau)); // renamed, it moved in the name order
    // The default family is refused before any input is requested, with a message instead of a
    // scripted answer being used up.
    EXPECT_EQ(M.SaisiesDemandees.size(), avant);
    EXPECT_EQ(M.Messages.back(), QStringLiteral("Non modifiable"));
}

TEST_F(FicheFamilleTest, ConsultationNeLaisseQueLOeil)
{
    M.AccesSession = TypeAcces::Consultation;
    auto page = Creer();
    EXPECT_EQ(page->ListeFamilles()->FixedRows(), 1);
    EXPECT_EQ(page->ListeFamilles()->Liste()->OzMOptions() & (AvecCreation | AvecSuppression), 0u);
    for (const char* nom : {"Nom", "Genre", "Publiable", "Proprietaire", "Profil"})
        EXPECT_FALSE(Colonne(*page, nom)->Editable) << nom;
    EXPECT_TRUE(Colonne(*page, "Oeil")->Editable);

    // The eye still switches the user's own visibility; a name edit does nothing.
    const int32_t ligne = LigneDe(*page, Pole);
    (void)Editer(*page, "Oeil", ligne);
    // Pôle was created visible, so one edit of the eye hides it. The menu checks below depend on
    // this: with the only selected family hidden, "show" is active and "hide" is not.
    EXPECT_FALSE(M.V.EstVisible(TypeArticleVisible::Famille, Pole));
    M.ReponsesSaisies = {{QStringLiteral("Autre"), Touche::tvRetour}};
    (void)Editer(*page, "Nom", ligne);
    // An answer was waiting in the script, so an empty list of requests proves that the name edit
    // never opened its input.
    EXPECT_TRUE(M.SaisiesDemandees.empty());

    Selectionner(*page, {Pole});
    const std::vector<TEntreeMenuFamille> menu = page->PreparerMenuFamilles();
    ASSERT_EQ(menu.size(), 4u);
    EXPECT_TRUE(menu[0].Actif) << "select all";
    EXPECT_FALSE(menu[1].Actif) << "modify the selection";
    EXPECT_TRUE(menu[2].Actif) << "the user's visibility";
    EXPECT_TRUE(menu[2].SousEntrees[0].Actif) << "show the hidden selection";
    EXPECT_FALSE(menu[2].SousEntrees[2].Actif) << "nothing visible to hide";
    EXPECT_EQ(menu[2].SousEntrees[0].Image, QStringLiteral("Oeil"));
    // The picture follows the state of the entry: the disabled "hide" entry takes a picture name
    // of its own.
    EXPECT_EQ(menu[2].SousEntrees[2].Image, QStringLiteral("OeilBarrePourMenuInactif"));
    EXPECT_FALSE(menu[3].Actif) << "delete";
    for (const TEntreeMenuFamille& e : page->PreparerMenuRubriques())
        EXPECT_FALSE(e.Actif);
}

TEST_F(FicheFamilleTest, MenuDesFamilles)
{
    auto page = Creer();
    Selectionner(*page, {Niveau, Pole});
    // Paths used below: [1][0][0] publishes, [1][1] opens the owners, [2][1] makes every family
    // visible and [2][2] hides the selection.
    std::vector<TEntreeMenuFamille> menu = page->PreparerMenuFamilles();
    // Publication of the selection, then its owner.
    menu[1].SousEntrees[0].SousEntrees[0].Action();
    EXPECT_TRUE(M.B().XiFamille()->Get(Niveau).EstPublie);
    EXPECT_TRUE(M.B().XiFamille()->Get(Pole).EstPublie);
    menu[1].SousEntrees[1].Action();
    EXPECT_TRUE(M.Services.contains(QStringLiteral("ModifierProprietaires 2")));
    // Hide the selection, then everything visible again.
    menu[2].SousEntrees[2].Action();
    EXPECT_FALSE(M.V.EstVisible(TypeArticleVisible::Famille, Niveau));
    // `Actif` is worked out when the menu is built, so the menu has to be prepared again to see
    // that a family is now hidden.
    menu = page->PreparerMenuFamilles();
    EXPECT_TRUE(menu[2].SousEntrees[1].Actif);
    menu[2].SousEntrees[1].Action();
    EXPECT_TRUE(M.V.EstVisible(TypeArticleVisible::Famille, Niveau));
    EXPECT_TRUE(M.V.EstVisible(TypeArticleVisible::Famille, Pole));
    // Select all clears the single family.
    Selectionner(*page, {Niveau});
    page->PreparerMenuFamilles()[0].Action();
    EXPECT_EQ(page->ListeFamilles()->NombreLignesSelectionnees(), 2);
    // Two selected families count as no single family, so the sub-families of Niveau must not stay
    // attached to the selection.
    EXPECT_EQ(page->FamilleSelectionnee(), 0u);
}

// The data filter turned on while the page is open: the eye's notice rebuilds the list, which
// drops the families the user hides; turned off again, they come back.
TEST_F(FicheFamilleTest, UnChangementDuFiltrageReconstruitLaListe)
{
    auto page = Creer();
    ASSERT_TRUE(M.SurFiltrageModifie);
    M.DefinirVisibilite({Niveau}, false);
    // With the filter off, a hidden family keeps its row; hiding alone does not take it out of the
    // list.
    EXPECT_GE(LigneDe(*page, Niveau), 0);
    M.Filtrage = true;
    M.SurFiltrageModifie();
    EXPECT_LT(LigneDe(*page, Niveau), 0);
    EXPECT_GE(LigneDe(*page, Pole), 0);
    M.Filtrage = false;
    M.SurFiltrageModifie();
    EXPECT_GE(LigneDe(*page, Niveau), 0);
}

// Each case has its own base: the families are numbered alike in each.
TEST(FicheFamilleRangs, LaFamilleCouranteDUnGenreResteValide)
{
    // Article numbers expected in a fresh base, in order of creation. The table of cases needs
    // them before any base exists; each pass then asserts that the real numbers match and goes
    // through `ici`.
    constexpr uint32_t Niveau = 1, Pole = 2, salles = 3;
    struct Cas
    {
        const char* Nom;
        std::vector<uint32_t> Supprimees;
        GF Genre;
        uint32_t RangAvant, RangApres;
    };
    // Teachers: Niveau, Pôle in name order; rooms: Bâtiments, Pôle.
    const Cas cas[] = {
        {"kept: its new position", {Niveau}, GF::GF_Professeurs, 2, 1},
        {"deleted: rank 1", {Pole}, GF::GF_Professeurs, 2, 1},
        {"none left: rank 0", {Niveau, Pole}, GF::GF_Professeurs, 1, 0},
        {"rooms: the first", {salles}, GF::GF_Salles, 1, 1},
    };
    for (const Cas& c : cas) {
        test::TMondeFamillesEssai m;
        const uint32_t n = m.Famille(QStringLiteral("Niveau"), {GF::GF_Professeurs});
        const uint32_t p = m.Famille(QStringLiteral("Pôle"), {GF::GF_Professeurs, GF::GF_Salles});
        const uint32_t b = m.Famille(QStringLiteral("Bâtiments"), {GF::GF_Salles});
        ASSERT_EQ(std::vector<uint32_t>({n, p, b}), std::vector<uint32_t>({Niveau, Pole, salles}));
        const std::map<uint32_t, uint32_t> ici{{Niveau, n}, {Pole, p}, {salles, b}};
        m.DefinirRangFamilleCourante(c.Genre, c.RangAvant);
        // The family counted for totals is set to the first one about to be deleted, so in each
        // case it has to be replaced: by the first family left in the kind, or by 0 when none is
        // left.
        m.DefinirIdentFamillePourCumul(c.Genre, m.IdentFamille(ici.at(c.Supprimees.front())));
        {
            // The page is built before the deletions, while the old rank still points at the old
            // family. The inner block matters: the corrected ranks are checked after it, once the
            // page's destructor has run.
            Possede<TFicheFamille> page(TImplFrameAffichage::Construire<TFicheFamille>(nullptr, m));
            std::vector<uint32_t> supprimees;
            for (const uint32_t s : c.Supprimees)
                supprimees.push_back(ici.at(s));
            (void)m.SupprimerFamilles(supprimees);
            page->ReconstruireListe();
        }
        // First case: rank 2 is Pôle, Niveau is deleted, and Pôle is found again at rank 1. Third
        // case: both teacher families go, so no rank remains and the answer is 0.
        EXPECT_EQ(m.RangFamilleCourante(c.Genre), c.RangApres) << c.Nom;
        const std::vector<uint32_t> restantes = m.FamillesDuGenre(c.Genre);
        EXPECT_EQ(m.IdentFamillePourCumul(c.Genre), restantes.empty() ? 0u : m.IdentFamille(restantes.front())) << c.Nom;
        // One refresh of the main display for the whole life of the page; rebuilding the list must
        // not add another.
        EXPECT_EQ(m.MisesAJourApres, 1) << c.Nom;
    }
}

TEST_F(FicheFamilleTest, UneFamilleDisparueEstSignaleeEtLEditionSArrete)
{
    auto page = Creer();
    // The row is taken before the deletion. The article is then removed behind the page's back, so
    // the list still shows it and the edits below land on a stale row.
    const int32_t ligne = LigneDe(*page, Pole);
    (void)M.B().XiFamille()->DetruireArticle(Pole); // deleted by another user
    M.ReponsesSaisies = {{QStringLiteral("Autre"), Touche::tvRetour}};
    for (const char* colonne : {"Nom", "Publiable", "Oeil", "Proprietaire"}) {
        M.Messages.clear();
        (void)Editer(*page, colonne, ligne);
        EXPECT_EQ(M.Messages, QStringList{QStringLiteral("N'existe plus")}) << colonne;
    }
    EXPECT_TRUE(M.SaisiesDemandees.empty());
    EXPECT_TRUE(M.Services.isEmpty()) << "nothing was tried on the vanished family";
    // One refresh for each of the four edits, so a vanished family updates the screens whichever
    // column was used.
    EXPECT_EQ(M.Rafraichissements, 4);
}

TEST_F(FicheFamilleTest, SuppressionsDesFamillesEtDesRubriques)
{
    const uint32_t confirme = M.SousFamille(Niveau, QStringLiteral("Confirmé"));
    auto page = Creer();
    Selectionner(*page, {Niveau});
    // Confirmé, Débutant, Expert in name order: the last two asked, the last kept by the base.
    TSXSkinListe* rubriques = page->ListeRubriques();
    test::CliquerLignes(*rubriques, {2, 3});
    // Set after the rows are selected: the page asks for both deletions and the base keeps Expert.
    M.SousFamilleProtegee = Expert;
    page->ListeRubriquesSurSuppression();
    EXPECT_TRUE(M.Services.contains(QStringLiteral("SupprimerSousFamilles 2")));
    ASSERT_EQ(page->Rubriques().size(), 2u);
    EXPECT_EQ(page->Rubriques()[0].Numero, confirme);
    EXPECT_EQ(page->Rubriques()[1].Numero, Expert);
    // The sub-family still there stays selected, at its new row.
    ASSERT_EQ(rubriques->NombreLignesSelectionnees(), 1);
    // Expert moves from row 3 to row 2 when Débutant goes. The selection has to follow the
    // sub-family's number; kept by position, it would point past the last row.
    EXPECT_EQ(rubriques->LigneSelectionnee(1), 2u);

    Selectionner(*page, {Niveau, Pole});
    page->ListeFamillesSurSuppression();
    EXPECT_TRUE(M.Services.contains(QStringLiteral("SupprimerFamilles 2")));
    EXPECT_EQ(page->TableAffichage()->NombreArticlesVisibles(), 0u);
    EXPECT_EQ(page->ListeFamilles()->NombreLignesSelectionnees(), 0);
    EXPECT_EQ(page->FamilleSelectionnee(), 0u);
}

TEST_F(FicheFamilleTest, GenresDesOnglets)
{
    const std::tuple<const char*, bool, GF> cas[] = {
        {"PROFESSEURS", false, GF::GF_Professeurs}, {"CLASSES", false, GF::GF_Classes},
        {"SALLES", false, GF::GF_Salles},           {"MATIERES", false, GF::GF_Matieres},
        {"ETUDIANTS", false, GF::GF_Eleves},        {"COURS", false, GF::GF_Cours},
        {"MODULESCURSUS", true, GF::GF_Modules},    {"MODULESCURSUS", false, GF::GF_Cursus},
        {"GROUPES", false, GF::GF_Matieres},        {"", false, GF::GF_Matieres},
    };
    // The flag matters for "MODULESCURSUS" only, where it chooses between modules and cursus. A
    // tab without a kind of its own, such as "GROUPES", or an empty name falls back to subjects.
    for (const auto& [onglet, modules, genre] : cas)
        EXPECT_EQ(GenreFamillesDeOnglet(QString::fromLatin1(onglet), modules), genre) << onglet;
}


std::vector<QString> Codes(std::initializer_list<const char*> ACodes)
{
    std::vector<QString> r;
    for (const char* c : ACodes)
        r.push_back(QString::fromLatin1(c));
    return r;
}

class GenreFamilleTest : public ::testing::Test
{
protected:
    GenreFamilleTest()
    {
        (void)Traductions.Charger(
            {{QStringLiteral("EcrChoixGenreFamilleImpossibleModifierGenre"), QStringLiteral("Genres non modifiés")},
             {QStringLiteral("ModificationGenreFamilleArticleParDefautInterdit"), QStringLiteral("Par défaut")},
             {QStringLiteral("SupConstMatieres1"), QStringLiteral("Matières")}});
    }
    test::TTraductionsEssai Traductions;
    test::TMondeFamillesEssai M;
};

TEST_F(GenreFamilleTest, LignesSelonLaBaseEtLaFamille)
{
    struct Cas
    {
        bool Modules, Eleves;
        std::initializer_list<GF> Genres;
        std::vector<QString> Attendu;
    };
    const Cas cas[] = {
        {false, false, {GF::GF_Professeurs},
         Codes({"GF_Matieres", "GF_Professeurs", "GF_Classes", "GF_Salles", "GF_Cours"})},
        {true, true, {GF::GF_Professeurs},
         Codes({"GF_Matieres", "GF_Modules", "GF_Cursus", "GF_Professeurs", "GF_Classes", "GF_Eleves", "GF_Salles",
                "GF_Cours"})},
        {false, false, {GF::GF_Cursus, GF::GF_Eleves},
         Codes({"GF_Matieres", "GF_Modules", "GF_Cursus", "GF_Professeurs", "GF_Classes", "GF_Eleves", "GF_Salles",
                "GF_Cours"})},
    };
    for (const Cas& c : cas) {
        M.Modules = c.Modules;
        M.Eleves = c.Eleves;
        // The base is shared by the cases, so the position of the case is put in the name to keep
        // the families distinct: F0, F1, F2.
        const uint32_t f = M.Famille(QStringLiteral("F%1").arg(&c - cas), c.Genres);
        TFrameDecoSelecGenreFamille contenu(M, f);
        TTableauEntiers plus, moins;
        int32_t nombre = 0;
        EXPECT_FALSE(contenu.RecalculerChoix(nullptr, plus, moins, nombre, false));
        // In the third case both switches are off, yet the rows for modules, cursus and students
        // appear because the family already has the cursus and student kinds. Without them the
        // user could not untick what the family holds.
        EXPECT_EQ(contenu.GenresFamilles(), c.Attendu);
        EXPECT_EQ(nombre, int32_t(c.Attendu.size()));
        for (int32_t r = 0; r < nombre; ++r)
            EXPECT_EQ(contenu.GetCheckInitiale(nullptr, r) == TypeEtatCoche::cEtatCoche,
                      M.GenresFamille(f).Contient(GenreFamilleDeCode(c.Attendu[size_t(r)])));
    }
    EXPECT_EQ(GenreFamilleDeCode(QStringLiteral("inconnu")), GF::GF_Matieres);
    EXPECT_EQ(CodeGenreFamille(GF::GF_Salles), QStringLiteral("GF_Salles"));
}

TEST_F(GenreFamilleTest, ValiderInactifQuandToutEstDecoche)
{
    const uint32_t f = M.Famille(QStringLiteral("Niveau"), {GF::GF_Professeurs, GF::GF_Classes});
    TFrameDecoSelecGenreFamille contenu(M, f);
    TTableauEntiers plus, moins;
    int32_t nombre = 0;
    (void)contenu.RecalculerChoix(nullptr, plus, moins, nombre, false);
    // Rows: subjects 0, teachers 1, promotions 2, students 3, rooms 4, courses 5.
    struct Cas
    {
        TTableauEntiers Plus, Moins;
        bool Permise;
    };
    const Cas cas[] = {
        {{}, {1, 2}, false},
        {{}, {1}, true},
        {{4}, {1, 2}, true},
        {{}, {}, true},
    };
    // `OnSelect` takes the changes against the initial ticks, not against the previous call, so
    // the cases are independent. Starting from rows 1 and 2, removing both leaves nothing and
    // blocks validation; adding row 4 at the same time leaves rooms and allows it.
    for (const Cas& c : cas) {
        contenu.OnSelect(nullptr, c.Plus, c.Moins);
        EXPECT_EQ(contenu.ValidationPermise(), c.Permise);
    }
}

TEST_F(GenreFamilleTest, LaPremiereLigneDeLaFamilleParDefautResteCochee)
{
    const uint32_t f = M.Famille(QStringLiteral("Générale"), {GF::GF_Matieres});
    M.ParDefaut = f;
    TFrameDecoSelecGenreFamille contenu(M, f);
    TTableauEntiers plus, moins;
    int32_t nombre = 0;
    (void)contenu.RecalculerChoix(nullptr, plus, moins, nombre, false);
    // Row 0 is the subjects kind. For the default family the click is refused and explained at
    // once, while row 1 of the same family stays free.
    EXPECT_FALSE(contenu.OnRequeteClic(nullptr, 0, -1));
    EXPECT_EQ(M.Messages, QStringList{QStringLiteral("Par défaut")});
    EXPECT_TRUE(contenu.OnRequeteClic(nullptr, 1, -1));
    QFont police;
    int32_t pinceau = 0x00FFFFFF;
    QRect rect;
    uint32_t format = 0;
    EXPECT_EQ(contenu.GetTexte(nullptr, 0, 0, false, police, pinceau, rect, format, 0), QStringLiteral("Matières"));
    EXPECT_NE(pinceau, 0x00FFFFFF) << "the non-editable colour";
    // Put back because the previous call changed the colour it was given; otherwise the check on
    // row 1 would see the colour left by row 0.
    pinceau = 0x00FFFFFF;
    (void)contenu.GetTexte(nullptr, 0, 1, false, police, pinceau, rect, format, 0);
    EXPECT_EQ(pinceau, 0x00FFFFFF);

    // Another family's first row is free.
    const uint32_t autre = M.Famille(QStringLiteral("Autre"), {GF::GF_Matieres});
    TFrameDecoSelecGenreFamille libre(M, autre);
    (void)libre.RecalculerChoix(nullptr, plus, moins, nombre, false);
    EXPECT_TRUE(libre.OnRequeteClic(nullptr, 0, -1));
}

TEST_F(GenreFamilleTest, ValidationUnAppelEtRefusDitApresFermeture)
{
    const uint32_t f = M.Famille(QStringLiteral("Niveau"), {GF::GF_Professeurs});
    {
        TFrameDecoSelecGenreFamille contenu(M, f);
        TTableauEntiers plus, moins;
        int32_t nombre = 0;
        (void)contenu.RecalculerChoix(nullptr, plus, moins, nombre, false);
        // An empty change succeeds without reaching the service, so validating an untouched box
        // writes nothing.
        EXPECT_TRUE(contenu.ValiderSelection(nullptr, {}, {}));
        EXPECT_TRUE(M.Services.isEmpty()) << "nothing changed, nothing sent";
        // Row 4 is rooms and row 1 teachers. Both changes travel in a single service call, so the
        // family is never left without a kind in between.
        EXPECT_TRUE(contenu.ValiderSelection(nullptr, {4}, {1}));
        EXPECT_EQ(M.Services, QStringList{QStringLiteral("ModifierGenres %1 +GF_Salles -GF_Professeurs").arg(f)});
        EXPECT_TRUE(contenu.MessageErreur().isEmpty());
        EXPECT_EQ(M.GenresFamille(f), TypeGenresFamilles({GF::GF_Salles}));
    }
    // A kind still used: the box closes, then the message (courses stay, so validation is allowed).
    (void)M.ModifierGenres(f, TypeGenresFamilles({GF::GF_Cours}), {});
    M.GenresUtilises = {GF::GF_Salles};
    QStringList ouverteAuMessage;
    // `ChoisirGenresFamille` returns only once the box has closed, so the clicks must come from
    // inside its event loop. The timer looks every 10 ms for a visible selection box and is
    // started before the call.
    QTimer sonde;
    sonde.setInterval(10);
    QObject::connect(&sonde, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* boite = dynamic_cast<TSXSelec*>(w); boite && boite->isVisible()) {
                // Stopped before the clicks, so that a later tick does not find the box still
                // visible and click a second time.
                sonde.stop();
                test::CliquerItem(boite, 4); // rooms, unticked
                EXPECT_TRUE(M.Messages.isEmpty()) << "nothing told while the box shows";
                test::CliquerBouton(*boite->BoutonValider());
                return;
            }
    });
    sonde.start();
    ChoisirGenresFamille(M, f, QRect(10, 10, 50, 18));
    EXPECT_TRUE(M.Services.back().endsWith(QStringLiteral("-GF_Salles")));
    EXPECT_EQ(M.Messages, QStringList{QStringLiteral("Genres non modifiés")});
    // The refused call changed nothing: rooms are still there, along with the courses added just
    // before.
    EXPECT_EQ(M.GenresFamille(f), TypeGenresFamilles({GF::GF_Salles, GF::GF_Cours}));
}

} // namespace

} // namespace orv
