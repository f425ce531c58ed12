// The developer menu's operations: which setting shows the developer entries, the verifier
// switch, and the manual verification and correction with their reports.

#include "display/parametres/MenuSarvex.h"
#include "display/parametres/OptionsCommunProduits.h"

#include "core/serialisation/Erreur.h"
#include "data/verification/ServiceVerifiables.h"
#include "data/verification/Verifiable.h"
#include "platform/system/MagasinReglages.h"
#include "runtime/application/ServicesApplication.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace orv {
namespace {

// A verifier whose answer the test chooses; it notes the options it was asked with.
class TVerificateurEssai : public TCustomVerifiable
{
public:
    TVerificateurEssai() : TCustomVerifiable({}) {}
    QString Erreur;
    TypeOptionsVerification Options;
    IPtr<IErreur> Verifier(IOptionsVerification* AOptions) override
    {
        // Copies the set because the options object belongs to the caller; a null pointer is noted
        // as an empty set.
        Options = AOptions ? AOptions->OptionsVerification() : TypeOptionsVerification{};
        // An empty Erreur gives a null result, which the menu operations read as "nothing found";
        // other text comes back wrapped in a TErreur.
        if (Erreur.isEmpty())
            return {};
        return IPtr<IErreur>(CreerPartage<TErreur>(Erreur));
    }
};

// Isolates each test from process-wide state: the settings roots, the common options and the
// verification service. It also records the last report and how many were made.
class MenuSarvex : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes the framework skip the test body, so no test writes settings
        // without a valid temporary folder.
        ASSERT_TRUE(FDossier.isValid());
        // Sends both roots into the temporary folder, so that writing the machine key does not
        // touch the real settings.
        TMagasinReglages::DefinirRacines(FDossier.filePath("machine"), FDossier.filePath("utilisateur"));
        OptionsCommunProduits() = {};
        IServiceSarvex* service = TSingletonVerifiables::DonnerService(true);
        // The service is shared by the whole process, so its state is saved here and put back in
        // TearDown.
        FServiceActif = service->GetServiceActif();
    }
    void TearDown() override
    {
        // Removes the redirection before the temporary folder, a member of the fixture, is deleted
        // with it.
        TMagasinReglages::DefinirRacines({}, {});
        OptionsCommunProduits() = {};
        TSingletonVerifiables::DonnerService(true)->SetServiceActif(FServiceActif);
    }

    void Afficher(const QString& ATitre, const QString& ADetail)
    {
        // A later report overwrites the title and detail; only the counter shows that there were
        // several.
        FTitre = ATitre;
        FDetail = ADetail;
        ++FAffichages;
    }
    TMenuSarvex::TAfficheur Afficheur()
    {
        // The lambda captures the fixture itself, so it must not be called after the test ends.
        return [this](const QString& t, const QString& d) { Afficher(t, d); };
    }

    QTemporaryDir FDossier;
    bool FServiceActif = false;
    QString FTitre;
    QString FDetail;
    int FAffichages = 0;
};

TEST_F(MenuSarvex, EntreesDeveloppeurSelonLeReglage)
{
    // The first four cases check the setting: only an exact "O" shows the entries, and "o" proves
    // that case counts. The last turns the check off and expects them visible with no value
    // stored.
    const struct
    {
        const char* Valeur; // nullptr: no value
        bool Verifier;
        bool Visible;
    } cas[] = {
        {nullptr, true, false}, {"O", true, true}, {"N", true, false}, {"o", true, false}, {nullptr, false, true},
    };
    // Each pass starts by deleting the key, otherwise the value written by the case before would
    // still be read. The deletion's result is ignored because the first pass has no key to delete.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Valeur ? c.Valeur : "(aucune)");
        (void)TMagasinReglages::DetruireCle(TypeRacineReglages::Machine, "Software\\Sarvex", "UsageInterne");
        if (c.Valeur) {
            ASSERT_TRUE(TMagasinReglages::Ecrire(TypeRacineReglages::Machine, TMenuSarvex::CleUsageInterne(),
                                                 TMenuSarvex::NomValeurMenuSarvex(), QString::fromLatin1(c.Valeur)));
        }
        OptionsCommunProduits().VerifRegistreMenuSarvex = c.Verifier;
        EXPECT_EQ(TMenuSarvex::EstVisible(), c.Visible);
    }
}

TEST_F(MenuSarvex, VerificateurActiveEtDesactive)
{
    IPtr<TVerificateurEssai> verificateur = CreerPartage<TVerificateurEssai>();
    // Starts inactive so that the true expected after the call can only come from the switch
    // itself.
    verificateur->SetVerificationActive(false);
    QAction element;
    // A plain QAction is not checkable, and its mark would not follow setChecked as the menu
    // item's does.
    element.setCheckable(true);
    TMenuSarvex::ActiverDesactiverVerificateurBase(element, *verificateur);
    EXPECT_TRUE(element.isChecked());
    EXPECT_TRUE(TSingletonVerifiables::DonnerService(true)->GetServiceActif());
    EXPECT_TRUE(verificateur->GetVerificationActive());
    // The second call must undo the first for both the mark and the service, which shows that the
    // operation toggles and does not merely switch on.
    TMenuSarvex::ActiverDesactiverVerificateurBase(element, *verificateur);
    EXPECT_FALSE(element.isChecked());
    EXPECT_FALSE(TSingletonVerifiables::DonnerService(true)->GetServiceActif());
}

TEST_F(MenuSarvex, VerificationManuelle)
{
    IPtr<TVerificateurEssai> verificateur = CreerPartage<TVerificateurEssai>();
    // Set to false beforehand so that the successful run is seen to reactivate it.
    verificateur->SetVerificationActive(false);
    TMenuSarvex::VerifierBaseManuellement(*verificateur, Afficheur());
    EXPECT_EQ(FAffichages, 1);
    // The duration varies from run to run, so the pattern accepts any whole number of
    // milliseconds.
    EXPECT_TRUE(QRegularExpression("^Aucune erreur base de données détectée ! \\(\\d+ ms\\)$").match(FTitre).hasMatch())
        << FTitre.toStdString();
    EXPECT_TRUE(FDetail.isEmpty());
    EXPECT_TRUE(verificateur->GetVerificationActive());
    EXPECT_TRUE(verificateur->Options.Contient(TypeOptionVerification::OV_InvocationManuelle));
    // A manual check must not request a repair; that option is reserved for CorrigerBase.
    EXPECT_FALSE(verificateur->Options.Contient(TypeOptionVerification::OV_AvecCorrection));

    verificateur->Erreur = QStringLiteral("Table des cours incohérente");
    // Reset to false because the successful run above switched it on; the last expectation then
    // shows that an error leaves it off.
    verificateur->SetVerificationActive(false);
    TMenuSarvex::VerifierBaseManuellement(*verificateur, Afficheur());
    EXPECT_TRUE(QRegularExpression("^Erreur base de données \\(\\d+ ms\\)$").match(FTitre).hasMatch()) << FTitre.toStdString();
    // Uses contains because the detail is the complete text built from the result, which may hold
    // more than the message.
    EXPECT_TRUE(FDetail.contains("Table des cours incohérente"));
    EXPECT_FALSE(verificateur->GetVerificationActive());
}

TEST_F(MenuSarvex, Correction)
{
    IPtr<TVerificateurEssai> verificateur = CreerPartage<TVerificateurEssai>();
    TMenuSarvex::CorrigerBase(*verificateur, Afficheur());
    EXPECT_EQ(FTitre, "Aucune correction nécessaire de la base de données !");
    EXPECT_TRUE(verificateur->Options.Contient(TypeOptionVerification::OV_AvecCorrection));
    // The same verifier now returns a result, which moves the report to the other title and puts
    // the text in the detail.
    verificateur->Erreur = QStringLiteral("3 cours corrigés");
    TMenuSarvex::CorrigerBase(*verificateur, Afficheur());
    EXPECT_EQ(FTitre, "Correction base de données");
    EXPECT_TRUE(FDetail.contains("3 cours corrigés"));
}

} // namespace
} // namespace orv
