// The owner dialog driven offscreen over a world of four users: who is offered, whose owner is
// shown first, who may choose, and what the validation sends and tells.

#include "screens/listes/dialogues/FicheProprio.h"

#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/DialoguesEssai.h"
#include "business/testing/ServicesEssai.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/testing/ClicsEssai.h"
#include "data/testing/AccesEssai.h"
#include "domain/eleves/Eleve.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/testing/HoteEcranEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "values/conteneurs/ResultatOperationTableau.h"

#include <gtest/gtest.h>

#include <map>

namespace orv {
namespace {

// Users 1 "Zoé" and 2 "Anne" may modify; 3 is the guest; 4 "Lecteur" only reads. The base's copy
// 20 + n names user n.
class TMondeFicheProprioEssai : public test::THoteEcranEssai<IMondeFicheProprio>
{
public:
    std::vector<TypeUtilisateurProprio> Utilisateurs() override
    {
        return {{1, QStringLiteral("Zoé"), false, true},
                {2, QStringLiteral("Anne"), false, true},
                {3, QStringLiteral("Invité"), true, true},
                {4, QStringLiteral("Lecteur"), false, false}};
    }
    bool ConnecteAdministrateur() override { return Administrateur; }
    // Reverses the 20 + n rule: copy 22 gives user 2, and a number up to 20 names nobody.
    uint32_t IdentDeCopie(uint32_t ACopie) override { return ACopie > 20 ? ACopie - 20 : 0; }
    uint32_t CopieDeNom(const QString& ANom) override
    {
        // Only the two users who may modify have a copy by name. Any other name gives 0, the value
        // for which the dialog sends nothing.
        static const std::map<QString, uint32_t> copies{{QStringLiteral("Zoé"), 21}, {QStringLiteral("Anne"), 22}};
        const auto it = copies.find(ANom);
        return it == copies.end() ? 0 : it->second;
    }
    TypeGenreListe GenreListe() override { return Genre; }
    std::vector<uint32_t> Selection() override { return Selectionnes; }
    uint32_t ModuleCourant() override { return 0; }
    uint32_t CursusCourant() override { return 0; }
    bool Administrateur = true;
    TypeGenreListe Genre = TypeGenreListe::GL_Eleve;
    std::vector<uint32_t> Selectionnes;
};

// Three students are built over one base: Martin belongs to Zoé, Durand to Anne and Petit to the
// reader. The form is created for students, and each test sets the selection and the role before
// calling FormShow.
class FicheProprio : public testing::Test
{
protected:
    void SetUp() override
    {
        Services.EnregistrerTout();
        // Registered after the full set so that student calls reach this instance, whose journal
        // and answer the tests control.
        Services.Enregistrer<IServiceEleve>(Eleve.get());
        Services.Attacher(F.Base);
        Monde.BaseOuverte = F.Base;
        Martin = EleveDe(QStringLiteral("Martin"), 21);
        Durand = EleveDe(QStringLiteral("Durand"), 22);
        Petit = EleveDe(QStringLiteral("Petit"), 24);
        Fiche = FairePossede<TFicheProprio>(Monde);
        Fiche->TypeDeRessource = TypeRessourceProprio::Eleve;
    }
    uint32_t EleveDe(const QString& ANom, uint32_t ACopie)
    {
        const uint32_t n = F.Eleve(ANom);
        TypeEleve e = F.Base->XiEleve()->Get(n);
        e.Proprietaire = ACopie;
        // The owner is written straight into the table, not through the service, so the journal is
        // still empty when a test starts.
        F.Base->XiEleve()->ModifierArticle(n, e);
        return n;
    }
    QStringList Proposes() const
    {
        QStringList l;
        for (int i = 0; i < Fiche->ComboBoxProprietaire()->count(); ++i)
            l << Fiche->ComboBoxProprietaire()->itemText(i);
        return l;
    }

    test::TBaseEssaiRelations F;
    test::TServicesEssai Services;
    IPtr<test::TServiceEleveEssai> Eleve = CreerPartage<test::TServiceEleveEssai>();
    test::TDialoguesEssai Dialogues;
    // Declared before Fiche, which keeps a reference to it. Members are destroyed in reverse
    // order, so the form goes first.
    TMondeFicheProprioEssai Monde;
    Possede<TFicheProprio> Fiche;
    uint32_t Martin = 0, Durand = 0, Petit = 0;
};

TEST_F(FicheProprio, LeProprietaireDuPremierEleveAlphabetiqueEstMontre)
{
    // Martin is selected first, yet Durand comes first by name. His copy 22 leads to user 2, so
    // the combo box must show Anne at row 1 and not Zoé.
    Monde.Selectionnes = {Martin, Durand};
    Fiche->FormShow();
    EXPECT_EQ(Proposes(), (QStringList{QStringLiteral("Zoé"), QStringLiteral("Anne")}))
        << "neither the guest nor a user who only reads";
    EXPECT_EQ(Fiche->ComboBoxProprietaire()->currentText(), QStringLiteral("Anne")) << "Durand's owner";
    EXPECT_TRUE(Fiche->ComboBoxProprietaire()->isEnabled());
    EXPECT_TRUE(Fiche->BtnValider()->isEnabled());
}

// An owner who only reads is not offered: the dialog shows no owner, and "Valider" waits for one.
TEST_F(FicheProprio, SansProprietaireChoisiValiderResteInactif)
{
    // Petit's copy 24 leads to user 4, who may not modify and gets no row, so no index is ever
    // matched.
    Monde.Selectionnes = {Petit};
    Fiche->FormShow();
    EXPECT_EQ(Fiche->ComboBoxProprietaire()->currentIndex(), -1);
    EXPECT_FALSE(Fiche->BtnValider()->isEnabled());
    // Called in code: no user reaches the disabled button; its handler must send nothing.
    Fiche->BtnValiderClick();
    EXPECT_TRUE(Eleve->Journal.isEmpty());

    Fiche->show();
    QApplication::processEvents();
    // Row 0 is Zoé. The choice must raise OnChange, the only thing that can enable the button here
    // since FormShow has already run.
    test::ChoisirDansLaListe(*Fiche->ComboBoxProprietaire(), 0);
    ASSERT_EQ(Fiche->ComboBoxProprietaire()->currentIndex(), 0);
    EXPECT_TRUE(Fiche->BtnValider()->isEnabled());
    test::CliquerBouton(*Fiche->BtnValider());
    // The journal shows what was sent: the single student, then 21, the copy found from the name
    // Zoé.
    EXPECT_EQ(Eleve->Journal, QStringList{QStringLiteral("ModifierProprioTableau([%1],21,o1)").arg(Petit)});
    EXPECT_EQ(Dialogues.Patience.count(QStringLiteral("afficher")), 0) << "one item: no waiting box";
    EXPECT_EQ(Fiche->NombreNonModifies(), 0u);
}

TEST_F(FicheProprio, UnNonAdministrateurVoitLaListeInactive)
{
    // Durand has an owner who is offered, so the role alone explains the disabled list.
    Monde.Administrateur = false;
    Monde.Selectionnes = {Durand};
    Fiche->FormShow();
    EXPECT_FALSE(Fiche->ComboBoxProprietaire()->isEnabled());
}

TEST_F(FicheProprio, LesElementsRefusesSontComptesEtDits)
{
    Monde.Selectionnes = {Martin, Durand};
    IPtr<TResultatOperationTableau> r = CreerPartage<TResultatOperationTableau>();
    r->AjouterSucces(Martin);
    // One failure out of two items: the answer must count as an error and also give its per-item
    // detail, otherwise the form would report 0 or 2 instead of 1.
    r->AjouterEchec(Durand);
    Eleve->Resultat = IPtr<IResultat>(r.get());
    Fiche->FormShow();
    Fiche->show();
    QApplication::processEvents();
    // No choice is needed first, because Durand's owner is already shown and the button is
    // enabled.
    test::CliquerBouton(*Fiche->BtnValider());
    EXPECT_EQ(Dialogues.Patience.count(QStringLiteral("afficher")), 1) << "two items: the waiting box";
    EXPECT_EQ(Fiche->NombreNonModifies(), 1u);
    ASSERT_EQ(Dialogues.Textes.size(), 1);
    // Only the start is compared, since the service's reason may follow the sentence.
    EXPECT_TRUE(Dialogues.Textes.front().startsWith(Txt_(u"SupProprioElementsNonModifies").arg(1)));
}

// The resource lists select relations: the owner goes to each relation's resource, once.
TEST_F(FicheProprio, LesRelationsSelectionneesDonnentLeursRessources)
{
    Monde.Genre = TypeGenreListe::GL_Salle;
    TXiRelationRessources* relations = F.Base->XiRelationRessources();
    // The relation links room 101 to itself, so its second resource is the room expected below.
    const uint32_t r101 = relations->NumeroArticleDeGenre1Ressource1Genre2EtRessource2(
        TypeGenreRessource::Salle, F.Salle101, TypeGenreRessource::Salle, F.Salle101);
    ASSERT_NE(r101, 0u);
    // 999999 stands for a relation that does not exist: it must be skipped without adding an empty
    // resource.
    Monde.Selectionnes = {r101, 999999};
    Fiche->TypeDeRessource = TypeRessourceProprio::Ressource;
    EXPECT_EQ(Fiche->Elements(), std::vector<uint32_t>{F.Salle101});
    // The list's selection is left in place on purpose: for calendars the given items must win
    // over it.
    Fiche->FNosElements = {4, 5};
    Fiche->TypeDeRessource = TypeRessourceProprio::Calendrier;
    EXPECT_EQ(Fiche->Elements(), (std::vector<uint32_t>{4, 5}));
}

} // namespace
} // namespace orv
