// The call sheets' selector, offscreen over two small inner lists that note what they are asked:
// the date it starts on and the working-day buttons as tables, the family combo lent to its
// title and given back before the list goes, and what it answers without an inner list.

#include "screens/listes/selecteur/EcrSelecteurPromotionsProfesseurs.h"

#include "controls/calendrier/SXbsSkinDateEdit.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/testing/ClicsEssai.h"
#include "domain/temps/JoursOuvres.h"
#include "platform/rtl/DateTime.h"
#include "runtime/testing/TraductionsEssai.h"
#include "users/parametres/AffichageListeTitreOV.h"
#include "users/parametres/InfosListes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPointer>

#include <memory>

namespace orv {
namespace {

// An inner list with its own title holding a family combo; it notes, when it leaves the
// display, where its combo stood.
class TListeTitreEssai : public TImplFrameAffichageListe, public IAffichageListeTitreOV
{
public:
    TListeTitreEssai(QWidget* AProprietaire, TypeGenreListe AGenre)
        : TImplFrameAffichageListe(AProprietaire), Genre(AGenre)
    {
        Titre = new QWidget(this);
        Combo = new QComboBox(Titre);
    }

    TSXSkinListe* Liste() override { return nullptr; }
    void InitialiserListe() override { ++Initialisations; }
    void MettreAJourColonnes() override {}
    void MettreAJourLignes() override {}
    TypeGenreListe GenreListe() override { return Genre; }
    void RetaillerAffichage(const TypeInfoRetaillage*, QRect& ARect) override { Rectangle = ARect; }
    TEMPLATE_ENSEMBLE<uint32_t> GetSelection() override { return {}; }
    void SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>&) override {}
    void SupprimerSelection() override {}
    void ActualiserListe() override { ++Actualisations; }
    void DesactiverListe() override {}
    void CreerDefautPopupListe() override {}
    std::vector<uint32_t> GetSelectionTriee() override { return {}; }
    void ToutSelectionner() override { ++ToutesSelectionnees; }
    void MasquerTitre() override { Titre->hide(); }
    QString DonnerTitre() override { return {}; }
    QComboBox* DonnerComboOrdonnerRubriques() override { return Combo; }

    static inline bool ComboRenduAvantDeSortir = false;

    TypeGenreListe Genre;
    QWidget* Titre = nullptr;
    QComboBox* Combo = nullptr;
    QRect Rectangle;
    int Initialisations = 0, Actualisations = 0, ToutesSelectionnees = 0;

protected:
    bool TrouverInterface(const TGUID& AIID, IInterface** AObjet) override
    {
        if (AIID == IAffichageListeTitreOV::IID) {
            *AObjet = static_cast<IAffichageListeTitreOV*>(this);
            _AddRef();
            return true;
        }
        return TImplFrameAffichageListe::TrouverInterface(AIID, AObjet);
    }
    void SortirAffichage() override
    {
        ComboRenduAvantDeSortir = Combo->parentWidget() == Titre;
        TImplFrameAffichageListe::SortirAffichage();
    }
};

class SelecteurPromotionsProfesseurs : public ::testing::Test
{
protected:
    SelecteurPromotionsProfesseurs()
    {
        ReinitialiserInfosListes();
        EXPECT_TRUE(Traductions.Charger({{QStringLiteral("EcrSelecteurPromotions"), QStringLiteral("Promotions")},
                                         {QStringLiteral("EcrSelecteurEnseignants"), QStringLiteral("Enseignants")}}));
        Jours.SetValeur(TypeEnsembleJoursOV({1, 2, 3, 4, 5}));
        Monde.PremiereDate = Premiere;
        Monde.DerniereDate = TDateTime(Premiere.Valeur() + 364);
        Monde.JoursOuvres = &Jours;
        Monde.Aujourdhui = [this] { return Aujourdhui; };
        Monde.CreerListe = [this](int32_t AChoix, QWidget* AParent) -> QWidget* {
            auto* l = TImplFrameAffichage::Construire<TListeTitreEssai>(
                AParent, AChoix == 0 ? TypeGenreListe::GL_Classe : TypeGenreListe::GL_Professeur);
            Faites.push_back(l);
            return l;
        };
        Monde.DaterListe = [this](QWidget*, TDateTime ADate) { Datees.push_back(ADate.Valeur()); };
    }
    ~SelecteurPromotionsProfesseurs() override
    {
        Liberer();
        ReinitialiserInfosListes();
    }

    // The selector leaves the display, as the composition takes it out, and goes with the
    // test's reference (the display's own, in the program).
    void Liberer()
    {
        if (Selecteur)
            Selecteur->Retirer();
        Garde = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TFrameSelecteurPromotionsProfesseurs& Activer()
    {
        Liberer();
        Selecteur = TImplFrameAffichage::Construire<TFrameSelecteurPromotionsProfesseurs>(nullptr, Monde);
        Garde = IPtr<IAffichageListeOV>(static_cast<IAffichageListeOV*>(static_cast<TImplFrameAffichageListe*>(Selecteur.data())));
        QRect r(0, 0, 700, 500);
        Selecteur->RetaillerAffichage(nullptr, r);
        Selecteur->AfficherDansParent(&Parent);
        // On show, as the display shows it, so that its buttons and combo take clicks.
        Parent.resize(700, 500);
        Parent.show();
        return *Selecteur;
    }
    // The title's buttons that step the date a worked day back or on.
    QWidget& Bouton(const char* ANom) const
    {
        auto* b = Selecteur->findChild<QWidget*>(QString::fromLatin1(ANom));
        EXPECT_NE(b, nullptr) << ANom;
        return *b;
    }
    TListeTitreEssai* Interieure() const { return dynamic_cast<TListeTitreEssai*>(Selecteur->AffichageCourant()); }

    test::TTraductionsEssai Traductions;
    // A Monday; its year ends on Monday 1 September 2025 (the first + 364), the last date the
    // selector offers is Saturday 30 August.
    const TDateTime Premiere = EncodeDate(2024, 9, 2);
    TDateTime Aujourdhui = EncodeDate(2024, 11, 14);
    TJoursOuvres Jours;
    TMondeSelecteurPromotionsProfesseurs Monde;
    QWidget Parent;
    std::vector<QPointer<TListeTitreEssai>> Faites;
    std::vector<double> Datees;
    QPointer<TFrameSelecteurPromotionsProfesseurs> Selecteur;
    IPtr<IAffichageListeOV> Garde;
};

TEST_F(SelecteurPromotionsProfesseurs, LaDateDeDepartEstAujourdhuiBorneeALAnneeEtOuvree)
{
    struct Cas
    {
        const char* Nom;
        TDateTime Aujourdhui, Attendue;
    };
    const Cas cas[] = {
        {"dans l'année", EncodeDate(2024, 11, 14), EncodeDate(2024, 11, 14)},
        {"avant la première date", EncodeDate(2024, 6, 1), EncodeDate(2024, 9, 2)},
        // Bounded to Saturday 30 August, a day not worked: the Friday before, the year's last
        // working day the field takes.
        {"après la dernière moins deux", EncodeDate(2025, 8, 31), EncodeDate(2025, 8, 29)},
        // A Sunday lists no course and no promotion: the selector opens on the Monday after.
        {"un dimanche", EncodeDate(2024, 11, 17), EncodeDate(2024, 11, 18)},
        {"un samedi", EncodeDate(2024, 11, 16), EncodeDate(2024, 11, 18)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Aujourdhui = c.Aujourdhui;
        Activer();
        EXPECT_EQ(Selecteur->DonnerDate().Valeur(), c.Attendue.Valeur());
        EXPECT_EQ(Selecteur->EditionDate()->MinDate().Valeur(), Premiere.Valeur());
        EXPECT_EQ(Selecteur->EditionDate()->MaxDate().Valeur(), EncodeDate(2025, 8, 30).Valeur());
    }
    // The field is the masked day/month/year of ten characters; a date left incomplete is none.
    EXPECT_EQ(Selecteur->EditionDate()->text(), QStringLiteral("18/11/2024"));
    EXPECT_EQ(Selecteur->EditionDate()->inputMask(), QStringLiteral("99/99/9999"));
}

// With Monday to Friday worked, the buttons skip the weekend and stop at the bounds.
TEST_F(SelecteurPromotionsProfesseurs, LesBoutonsVontDeJourOuvreEnJourOuvre)
{
    struct Cas
    {
        const char* Nom;
        TDateTime Depart;
        bool Suivant;
        TDateTime Attendue;
    };
    const Cas cas[] = {
        {"vendredi, suivant", EncodeDate(2024, 11, 15), true, EncodeDate(2024, 11, 18)},
        {"lundi, précédent", EncodeDate(2024, 11, 18), false, EncodeDate(2024, 11, 15)},
        {"mardi, suivant", EncodeDate(2024, 11, 19), true, EncodeDate(2024, 11, 20)},
        {"premier jour, précédent", EncodeDate(2024, 9, 2), false, EncodeDate(2024, 9, 2)},
        {"dernier jour, suivant", EncodeDate(2025, 8, 29), true, EncodeDate(2025, 8, 29)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Aujourdhui = c.Depart;
        Activer();
        ASSERT_EQ(Selecteur->DonnerDate().Valeur(), c.Depart.Valeur());
        test::CliquerBouton(Bouton(c.Suivant ? "btnSuiv" : "btnPrec"));
        EXPECT_EQ(Selecteur->DonnerDate().Valeur(), c.Attendue.Valeur());
    }
}

TEST_F(SelecteurPromotionsProfesseurs, UnChangementDeDateDateEtActualiseLaListe)
{
    Activer();
    ASSERT_NE(Interieure(), nullptr);
    const int avant = Interieure()->Actualisations;
    test::CliquerBouton(Bouton("btnSuiv"));
    EXPECT_EQ(Interieure()->Actualisations, avant + 1);
    ASSERT_FALSE(Datees.empty());
    EXPECT_EQ(Datees.back(), Selecteur->DonnerDate().Valeur());
}

TEST_F(SelecteurPromotionsProfesseurs, LeComboDeFamillesPasseDansLeTitreEtRevientAvantQueLaListeParte)
{
    Activer();
    EXPECT_EQ(Selecteur->ComboChoix()->count(), 2);
    EXPECT_EQ(Selecteur->ComboChoix()->itemText(1), QStringLiteral("Enseignants"));
    TListeTitreEssai* promotions = Interieure();
    ASSERT_NE(promotions, nullptr);
    EXPECT_EQ(promotions->Genre, TypeGenreListe::GL_Classe);
    EXPECT_EQ(promotions->Initialisations, 1);
    EXPECT_EQ(promotions->Actualisations, 0) << "the first list is not rebuilt while the selector activates";
    EXPECT_FALSE(promotions->Titre->isVisibleTo(promotions));
    EXPECT_EQ(promotions->Combo->parentWidget(), static_cast<QWidget*>(Selecteur->PanelTitre()));

    test::ChoisirDansLaListe(*Selecteur->ComboChoix(), 1);
    EXPECT_TRUE(TListeTitreEssai::ComboRenduAvantDeSortir);
    TListeTitreEssai* profs = Interieure();
    ASSERT_NE(profs, nullptr);
    EXPECT_EQ(profs->Genre, TypeGenreListe::GL_Professeur);
    EXPECT_EQ(Selecteur->DonnerChoix(), 1);
    EXPECT_EQ(Selecteur->GenreListe(), TypeGenreListe::GL_Professeur);
    EXPECT_EQ(profs->Actualisations, 1);
    EXPECT_EQ(profs->Combo->parentWidget(), static_cast<QWidget*>(Selecteur->PanelTitre()));

    TListeTitreEssai::ComboRenduAvantDeSortir = false;
    test::ChoisirDansLaListe(*Selecteur->ComboChoix(), 0);
    EXPECT_TRUE(TListeTitreEssai::ComboRenduAvantDeSortir);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Faites[0].isNull() && Faites[1].isNull()) << "the former lists are freed";
    EXPECT_EQ(Selecteur->GenreListe(), TypeGenreListe::GL_Classe);
}

// The inner list takes the selector's place in the program-wide entry of its kind: the selector
// holds itself while shown, and goes once taken out of the display.
TEST_F(SelecteurPromotionsProfesseurs, LeSelecteurMontreResteEnVieSansAutreReference)
{
    Activer();
    Garde = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(Selecteur.isNull());
    test::ChoisirDansLaListe(*Selecteur->ComboChoix(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(Selecteur.isNull());
    Selecteur->Retirer();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Selecteur.isNull());
}

TEST_F(SelecteurPromotionsProfesseurs, ToutSelectionnerNeFaitRien)
{
    Activer();
    Selecteur->ToutSelectionner();
    EXPECT_EQ(Interieure()->ToutesSelectionnees, 0);
}

TEST_F(SelecteurPromotionsProfesseurs, SansListeInterieure)
{
    Monde.CreerListe = [](int32_t, QWidget*) -> QWidget* { return nullptr; };
    Activer();
    EXPECT_EQ(Selecteur->AffichageCourant(), nullptr);
    EXPECT_EQ(Selecteur->Liste(), nullptr);
    EXPECT_EQ(Selecteur->GenreListe(), TypeGenreListe::GL_Classe);
    Selecteur->InitialiserListe();
    Selecteur->ActualiserListe();
    test::CliquerBouton(Bouton("btnSuiv"));
    EXPECT_TRUE(Selecteur->GetSelection().Count() == 0);
}

} // namespace
} // namespace orv
