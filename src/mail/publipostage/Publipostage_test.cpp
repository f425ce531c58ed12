// The mail-merge model over a small base: the validity and formatting of mobile numbers and
// addresses, what each kind of recipient reads from its table, the run description (categories,
// chosen templates, kinds present, contexts) and the command that opens the dialog.

#include "mail/publipostage/ActionPublipostage.h"
#include "mail/publipostage/ContextePublipostage.h"
#include "mail/publipostage/DestinatairesPersonnes.h"
#include "mail/publipostage/InfosPublipostage.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/Responsable.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using G = TypeGenreIndividuMessage;
using C = TypeCategorieMessage;

// The smallest concrete source entry: filling it succeeds without loading anything, so the tests
// control its filters and data themselves.
class TAffichageEssai : public TInfosPublipostageAffichage
{
public:
    using TInfosPublipostageAffichage::TInfosPublipostageAffichage;
    bool RemplirDonnees() override { return true; }
};

// A run whose filling can be told to produce a source entry or none, and which leaves traces of
// its life: Remplissages counts the fillings, and the counter handed in counts the destructions.
class TInfosEssai : public TInfosPublipostage
{
public:
    TInfosEssai(TBaseXiOV* ABase, bool AAvecSource, int* ADetruits = nullptr)
        : TInfosPublipostage(ABase), FAvecSource(AAvecSource), FDetruits(ADetruits)
    {
    }
    ~TInfosEssai() override
    {
        // The count goes to a variable outside the object because the tests read it after the
        // object is gone.
        if (FDetruits) {
            ++*FDetruits;
        }
    }
    void RemplirDonnees() override
    {
        ++Remplissages;
        if (FAvecSource) {
            // The entry takes the medium the run has at this moment, so the medium has to be set
            // before the filling.
            AjouterAffichageSource(FairePossede<TAffichageEssai>(MediaMessage()));
        }
    }
    int Remplissages = 0;

private:
    bool FAvecSource;
    // Not owned and possibly null; when given, it must outlive the run because the destructor
    // writes to it.
    int* FDetruits;
};

// The dialog the screens would hand in: it only counts its openings.
class TDialogueEspion : public IDialoguePublipostage
{
public:
    bool Ouvrir(TInfosPublipostage& AInfos) override
    {
        ++Ouvertures;
        Media = AInfos.MediaMessage();
        return true;
    }
    int Ouvertures = 0;
    // Starts on a medium other than SMS, so finding MM_SMS after an opening proves that Ouvrir
    // read it from the run.
    TypeMediaMessage Media = TypeMediaMessage::MM_Lettre;
};

// Lays fixed answers over a real action: options are allowed, and access follows a flag the test
// can flip. The rest of the action's behaviour stays that of Base.
template <class Base>
class TActionEssai : public Base
{
public:
    using Base::Base;
    bool EstAccessible() const override { return Accessible; }
    bool OptionsAutorisees() const override { return true; }
    bool Accessible = true;
};

// Adds nothing to its parent; it exists so that a look-up by class can tell a derived context from
// its base class.
class TContexteEtudiantDerive : public TContextePublipostageEtudiant
{
public:
    using TContextePublipostageEtudiant::TContextePublipostageEtudiant;
};

// Gives each test its own empty base and short makers for the people it needs. The makers return
// the number of the created article, which is what recipients are built from.
class Publipostage : public ::testing::Test
{
protected:
    // The article is prepared for its kind but not yet created, so the caller can still fill its
    // fields before CreerCS.
    TypeRessource NouvelleRessource(TypeGenreRessource AGenre)
    {
        TypeRessource r;
        B()->XiRessource()->InitialiserRessource(r, AGenre);
        return r;
    }
    uint32_t Enseignant(const QString& ANom, const QString& APrenom, const QString& AIndicatif, const QString& ANumero,
                        bool ASMS, const QString& AEmail = QString())
    {
        TypeRessource r = NouvelleRessource(TypeGenreRessource::Professeur);
        r.Nom = ANom;
        r.Code = ANom.left(8);
        r.Prenom = APrenom;
        // Prefix and number are stored exactly as given, separators included, so the tests can
        // check that the recipient does the tidying.
        r.Telephone.Portable = {AIndicatif, ANumero};
        r.AvecReceptionSMS = ASMS;
        r.Email = AEmail;
        return B()->XiRessource()->CreerCS(r);
    }
    uint32_t Etudiant(const QString& ANom, const QString& APrenom, const QString& AEmail)
    {
        TypeEleve e;
        B()->XiEleve()->InitialiserArticle(e);
        e.Nom = ANom;
        e.Prenom = APrenom;
        e.Email = AEmail;
        return B()->XiEleve()->CreerCS(e);
    }
    uint32_t Parent(const QString& ANom, const QString& AIndicatif, const QString& ANumero, bool ASMS)
    {
        TypeResponsable p;
        B()->XiResponsable()->InitialiserArticle(p);
        p.Nom = ANom;
        p.TelephonePortable = {AIndicatif, ANumero};
        p.SMSAutorise = ASMS;
        return B()->XiResponsable()->CreerCS(p);
    }
    TBaseXiOV* B() { return F.Base; }

    test::TBaseEssaiVide F;
};

// Checks the static number rules without a base: ten digits with any prefix, or nine under +212,
// and not all zeros. A valid number is prefixed, losing one leading zero if it has one and a
// prefix is given; a refused one comes back unchanged.
TEST(PublipostageTelephone, ValiditeEtFormeInternationaleDesNumeros)
{
    struct TCas
    {
        const char* Indicatif;
        const char* Numero;
        bool Valide;
        const char* Formate;
    };
    // The prefix is compared with its plus sign: 612345678 is accepted under "+212" and refused
    // under "212".
    const TCas cas[] = {
        {"+33", "0612345678", true, "+33612345678"},    // ten digits, the leading zero goes
        {"", "0612345678", true, "0612345678"},         // any prefix, even none: unchanged without one
        {"+1", "6123456789", true, "+16123456789"},     // no leading zero: every digit kept
        {"+212", "612345678", true, "+212612345678"},   // nine digits only with +212
        {"+33", "612345678", false, "612345678"},
        {"212", "612345678", false, "612345678"},
        {"+33", "0000000000", false, "0000000000"},     // ten zeros
        {"+33", "06123A5678", false, "06123A5678"},     // a letter: invalid, nothing raised
        {"+33", "06123456789", false, "06123456789"},   // eleven characters
        {"+33", "", false, ""},
    };
    for (const TCas& c : cas) {
        const QString i = QString::fromUtf8(c.Indicatif);
        const QString n = QString::fromUtf8(c.Numero);
        EXPECT_EQ(TDestinataire::EstNumeroDeTelephoneValide(i, n), c.Valide) << c.Indicatif << " " << c.Numero;
        EXPECT_EQ(TDestinataire::NumeroTelephonePortableFormate(i, n), QString::fromUtf8(c.Formate)) << c.Numero;
    }
    // The text is changed in place; spaces and hyphens go, at the ends as well as between the
    // digits.
    QString t = QStringLiteral(" 06 12-34 56-78 ");
    TDestinataire::SupprimerSeparateursNumero(t);
    EXPECT_EQ(t, QStringLiteral("0612345678"));
}

// Follows each kind of recipient from the article to the texts and validity flags it yields, then
// checks what the run counts and finds. Recipients built directly on the run's address are not
// added to it, which keeps the final count at 4.
TEST_F(Publipostage, CeQueChaqueDestinataireLitDeSaTable)
{
    TInfosEssai run(B(), false);
    // The prefix has no plus sign and the number mixes spaces with a hyphen; the recipient below
    // gives back "+33" and "0612345678".
    const uint32_t durand = Enseignant(QStringLiteral("Durand"), QStringLiteral("Paul"), QStringLiteral("33"),
                                       QStringLiteral("06 12-34 56 78"), true, QStringLiteral("   "));
    const uint32_t sansPrenom = Enseignant(QStringLiteral("Martin"), QString(), QString(), QString(), false);
    TypeRessource s = NouvelleRessource(TypeGenreRessource::Salle);
    s.Nom = QStringLiteral("101");
    const uint32_t salle = B()->XiRessource()->CreerCS(s);
    const uint32_t lea = Etudiant(QStringLiteral("Bernard"), QStringLiteral("Léa"), QStringLiteral(" lea@ecole.fr "));
    const uint32_t parent = Parent(QStringLiteral("Bernard"), QStringLiteral("212"), QStringLiteral("612-345-678"), true);
    const uint32_t refuse = Parent(QStringLiteral("Roux"), QStringLiteral("33"), QStringLiteral("0612345678"), false);

    // The run takes ownership and hands back a plain pointer, usable while the recipient remains
    // in the run.
    auto* prof = run.AjouterDestinataire(FairePossede<TDestinataireEnseignant>(&run, durand));
    EXPECT_EQ(prof->Nom(), QStringLiteral("Durand Paul"));
    EXPECT_EQ(prof->TelSMSIndicatif(), QStringLiteral("+33"));
    EXPECT_EQ(prof->TelSMSNumero(), QStringLiteral("0612345678"));
    EXPECT_TRUE(prof->SMSValide());
    EXPECT_FALSE(prof->EmailValide()) << "an address of blanks";
    // Without a first name the text has no trailing space.
    EXPECT_EQ(TDestinataireEnseignant(&run, sansPrenom).Nom(), QStringLiteral("Martin"));
    // Teachers and rooms share one table, so the number does name an article; the recipient has to
    // check its kind too.
    EXPECT_EQ(TDestinataireEnseignant(&run, salle).Nom(), QString()) << "a room is no teacher";

    auto* eleve = run.AjouterDestinataire(FairePossede<TDestinataireEtudiant>(&run, lea));
    EXPECT_EQ(eleve->Nom(), QStringLiteral("Bernard Léa"));
    // The spaces stored around the address do not make it invalid.
    EXPECT_TRUE(eleve->EmailValide());
    EXPECT_FALSE(eleve->AccepteSMS());
    // An existing pupil has a rank above 0, the value given further down for a parent without
    // article.
    EXPECT_GT(eleve->RangAffichage(), 0u);

    // Creer adds the recipient to the run by itself and, given a pupil, also attaches a student
    // context carrying that pupil's number.
    TDestinataireResponsable* p = TDestinataireResponsable::Creer(run, parent, lea);
    EXPECT_EQ(p->TelSMSNumero(), QStringLiteral("612345678"));
    // The table holds "212" without a plus sign, so this passes because the recipient adds the
    // sign before testing the number.
    EXPECT_TRUE(p->SMSValide()) << "nine digits under +212";
    ASSERT_NE(p->FindContexte<TContextePublipostageEtudiant>(), nullptr);
    EXPECT_EQ(p->FindContexte<TContextePublipostageEtudiant>()->NumeroEtudiant(), lea);
    TDestinataireResponsable* r = TDestinataireResponsable::Creer(run, refuse);
    EXPECT_EQ(r->NombreContextes(), 0) << "the largest cardinal names no student";
    EXPECT_FALSE(r->SMSValide()) << "SMS refused";

    // A parent without article: empty texts, no SMS.
    TDestinataireResponsable absent(&run, 999);
    EXPECT_EQ(absent.Nom(), QString());
    EXPECT_EQ(absent.EMail(), QString());
    EXPECT_FALSE(absent.AccepteSMS());
    EXPECT_EQ(absent.RangAffichage(), 0u);

    // Durand and the first parent count for SMS; Léa accepts none and Roux refused. Léa alone
    // counts for e-mail, as Durand's address is blank and the parents have none.
    EXPECT_EQ(run.NombreSMSValides(), 2);
    EXPECT_EQ(run.NombreEmailValides(), 1);
    EXPECT_EQ(run.FindDestinataire(G::GIM_Parent, refuse), r);
    // A number identifies a person within one kind, so the same number under another kind finds
    // nothing.
    EXPECT_EQ(run.FindDestinataire(G::GIM_Etudiant, refuse), nullptr);

    // A copy keeps kind, template and number, not the contexts, and stays out of the run.
    p->SetNumeroSupportType(7);
    const Possede<TDestinataire> copie = p->Copier();
    EXPECT_EQ(copie->GenreDestinataireMessageConverti(), G::GIM_Parent);
    EXPECT_EQ(copie->NumeroSupportType(), 7u);
    EXPECT_EQ(copie->NumeroRessource(), parent);
    EXPECT_EQ(copie->NombreContextes(), 0);
    EXPECT_EQ(run.NombreDestinataires(), 4);
}

TEST_F(Publipostage, UnDestinataireQuiRefuseLeCourrielNAJamaisDAdresseValide)
{
    class TRefusEmail : public TDestinataireEtudiant
    {
    public:
        using TDestinataireEtudiant::TDestinataireEtudiant;
        // Refuses e-mail while leaving the address itself untouched, to separate the two
        // conditions behind EmailValide.
        bool AccepteEmail() const override { return false; }
    };
    TInfosEssai run(B(), false);
    const TRefusEmail d(&run, Etudiant(QStringLiteral("Petit"), QString(), QStringLiteral("petit@ecole.fr")));
    EXPECT_EQ(d.EMail(), QStringLiteral("petit@ecole.fr"));
    EXPECT_FALSE(d.EmailValide());
}

// Walks through the run's description without creating any article: the recipients further down
// hold numbers that name nobody, which is enough for kinds, order and removal.
TEST_F(Publipostage, DescriptionDuneCampagne)
{
    TInfosEssai run(B(), false);
    // Each kind of the first list receives each category of the second, and the next call adds to
    // what teachers already have instead of replacing it.
    run.AjouterCategoriesGenresDestinataires({G::GIM_Parent, G::GIM_Enseignant}, {C::CM_Absence, C::CM_Divers});
    run.AjouterCategoriesGenresDestinataires({G::GIM_Enseignant}, {C::CM_MotDePasse});
    // The categories do not come back in the order given: Absence was passed before Divers and is
    // returned after it.
    EXPECT_EQ(run.CategoriesDuGenreDestinataire(G::GIM_Parent), (std::vector<C>{C::CM_Divers, C::CM_Absence}));
    EXPECT_EQ(run.CategoriesDuGenreDestinataire(G::GIM_Enseignant),
              (std::vector<C>{C::CM_MotDePasse, C::CM_Divers, C::CM_Absence}));
    EXPECT_TRUE(run.CategoriesDuGenreDestinataire(G::GIM_Etudiant).empty());
    // The password category was added for teachers alone, and a kind that was never added accepts
    // no category.
    EXPECT_FALSE(run.EstCategoriePossible(G::GIM_Parent, C::CM_MotDePasse));
    EXPECT_FALSE(run.EstCategoriePossible(G::GIM_Etudiant, C::CM_Divers));
    EXPECT_TRUE(run.EstCategoriePossible(G::GIM_Parent, C::CM_Absence));
    EXPECT_EQ(run.TableGenresDestinatairesMessagePossibles(), (std::vector<G>{G::GIM_Enseignant, G::GIM_Parent}));

    EXPECT_FALSE(run.EstArticleMessageChoisi(G::GIM_Parent));
    // 0 means that no template is chosen.
    EXPECT_EQ(run.ArticleMessageChoisi(G::GIM_Parent), 0u);
    run.SetArticleMessageChoisi(G::GIM_Parent, 12);
    run.SetCategorieMessageChoisie(G::GIM_Parent, C::CM_Absence);
    EXPECT_EQ(run.ArticleMessageChoisi(G::GIM_Parent), 12u);
    EXPECT_EQ(run.CategorieMessageChoisie(G::GIM_Parent), static_cast<uint32_t>(C::CM_Absence));
    // The category is read back as a number, with 0 for a kind without a choice.
    EXPECT_EQ(run.CategorieMessageChoisie(G::GIM_Etudiant), 0u);
    run.ResetMessagesChoisis();
    EXPECT_FALSE(run.EstArticleMessageChoisi(G::GIM_Parent));

    // Kinds present: ascending, without repeats, whatever the building order.
    TDestinataireResponsable::Creer(run, 3);
    run.AjouterDestinataire(FairePossede<TDestinataireEnseignant>(&run, 1));
    TDestinataireResponsable::Creer(run, 4);
    run.AjouterDestinataire(FairePossede<TDestinataireEnseignant>(&run, 2));
    EXPECT_EQ(run.TableGenresDestinatairesMessage(), (std::vector<G>{G::GIM_Enseignant, G::GIM_Parent}));
    // Four recipients occupy indexes 0 to 3; an index on either side gives a null pointer instead
    // of failing.
    EXPECT_EQ(run.Destinataire(4), nullptr);
    EXPECT_EQ(run.Destinataire(-1), nullptr);
    // Index 0 was parent 3, the first one built. Its removal shifts the others down, so teacher 1
    // takes its place.
    run.SupprimerDestinataire(run.Destinataire(0));
    EXPECT_EQ(run.NombreDestinataires(), 3);
    EXPECT_EQ(run.Destinataire(0)->GenreDestinataireMessageConverti(), G::GIM_Enseignant);

    // The base rebuild starts from nothing: recipients and contexts go.
    TDestinataireResponsable::Creer(run, 5, 8);
    EXPECT_EQ(run.NombreContextes(), 1);
    EXPECT_EQ(run.ConstruireListeDestinataires(0, TypeFiltrageAffichage::FA_Tous), 0);
    EXPECT_EQ(run.NombreDestinataires(), 0);
    EXPECT_EQ(run.NombreContextes(), 0);
}

// The look-up compares the exact class of the context, so neither a parent class nor a sibling
// matches. Code that derives a context must search for the derived class.
TEST_F(Publipostage, UnContexteSeTrouveParSaClasseExacte)
{
    TInfosEssai run(B(), false);
    TDestinataire* d = TDestinataireResponsable::Creer(run, 1);
    // Two steps: the run creates the context, then the recipient is linked to it. Parent 1 was
    // made without a pupil, so this is its sole context, at index 0.
    d->AjouterContexte(run.CreerContexte<TContexteEtudiantDerive>(5u));
    EXPECT_EQ(d->FindContexte<TContextePublipostage>(), nullptr) << "a parent class finds nothing";
    EXPECT_EQ(d->FindContexte<TContextePublipostageEtudiant>(), nullptr);
    EXPECT_NE(d->FindContexte<TContexteEtudiantDerive>(), nullptr);
    EXPECT_EQ(d->FindContexte<TContextePublipostageAbsence>(), nullptr);
    EXPECT_EQ(d->Contexte(1), nullptr);

    auto* absences = run.CreerContexte<TContextePublipostageAbsence>();
    // Repeats disappear both within one call and between calls: {9, 3, 9} then {3, 1} leaves 1, 3
    // and 9, in ascending order.
    absences->AddAbsences({9, 3, 9});
    absences->AddAbsences({3, 1});
    EXPECT_EQ(absences->TableAbsences(), (std::vector<uint32_t>{1, 3, 9}));
}

// Covers both origins of a description: made by the action's own factory and destroyed after use,
// or lent by the caller and left alive.
TEST_F(Publipostage, LActionNOuvreLeDialogueQuAvecUneSource)
{
    TDialogueEspion dialogue;
    // Declared before the runs that point to it, so it still exists when the last of them is
    // destroyed at the end of the test.
    int detruits = 0;
    bool avecSource = false;
    // The factory captures avecSource by reference, so one action can be run first without a
    // source entry and then with one.
    TActionEssai<TSXActionPublipostageSMS> action(
        [&]() -> Possede<TInfosPublipostage> { return FairePossede<TInfosEssai>(B(), avecSource, &detruits); }, {1, 2},
        &dialogue);

    // A null description makes the action call its factory.
    EXPECT_FALSE(action.Traitement(nullptr));
    EXPECT_EQ(dialogue.Ouvertures, 0) << "no source entry: nothing opens";
    EXPECT_EQ(detruits, 1) << "the description the action made is freed";

    avecSource = true;
    EXPECT_TRUE(action.Traitement(nullptr));
    EXPECT_EQ(dialogue.Ouvertures, 1);
    EXPECT_EQ(dialogue.Media, TypeMediaMessage::MM_SMS);
    // The second description is destroyed as well, this time after the dialog has used it.
    EXPECT_EQ(detruits, 2);

    // The caller's description is filled, given its medium and kept.
    TInfosEssai appelant(B(), true, &detruits);
    // No factory is given; this action works on the description passed to Traitement.
    TActionEssai<TSXActionPublipostageCourrier> lettre(nullptr, {}, &dialogue);
    // Set to a medium other than the action's, to show that the action overwrites it with
    // MM_Lettre.
    appelant.SetMediaMessage(TypeMediaMessage::MM_SMS);
    EXPECT_TRUE(lettre.Traitement(&appelant));
    EXPECT_EQ(appelant.Remplissages, 1);
    EXPECT_EQ(appelant.MediaMessage(), TypeMediaMessage::MM_Lettre);
    // The count has not moved, so the action did not destroy the caller's description.
    EXPECT_EQ(detruits, 2);

    lettre.Accessible = false;
    EXPECT_FALSE(lettre.IsEnabled());
    EXPECT_TRUE(action.IsEnabled());
    EXPECT_EQ(action.OptionsPublipostage(), (std::vector<uint32_t>{1, 2}));
}

TEST_F(Publipostage, EntreeSourceParFiltre)
{
    TAffichageEssai a(TypeMediaMessage::MM_Lettre);
    // A new entry starts with three filters on.
    EXPECT_EQ(a.Filtre().Compter(), 3u);
    a.SetDonneesPourFiltreAffichage(TypeFiltrageAffichage::FA_Extraction, {4, 2});
    // The numbers keep the order given, 4 before 2, and stay with their own filter: FA_Tous has
    // none.
    EXPECT_EQ(a.GetDonneesPourFiltreAffichage(TypeFiltrageAffichage::FA_Extraction), (std::vector<uint32_t>{4, 2}));
    EXPECT_TRUE(a.GetDonneesPourFiltreAffichage(TypeFiltrageAffichage::FA_Tous).empty());
    EXPECT_EQ(a.GetDataPourFiltreAffichage(TypeFiltrageAffichage::FA_Tous), nullptr);

    TInfosEssai run(B(), true);
    // The source entry exists only once the run has been filled.
    run.RemplirDonnees();
    run.AffichageSource(0)->SetFiltre({TypeFiltrageAffichage::FA_Selection});
    EXPECT_EQ(run.NombreFiltresAffichageSource(0), 1);
    // There is one entry, at index 0; asking for index 1 gives zero filters and a null entry.
    EXPECT_EQ(run.NombreFiltresAffichageSource(1), 0);
    EXPECT_EQ(run.AffichageSource(1), nullptr);
}

} // namespace
} // namespace orv
