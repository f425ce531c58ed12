/*
 * Checks the mapping from room check codes to refusals, then raises each refusal and sends it
 * through the binary formatter. The first test compares null results, messages and
 * VerificationNombreSallesAcceptee for accepting, refusing and unknown codes. The second relies on
 * the classes registered by the suite set-up, since the reader finds them by name.
 */
#include "business/ressources/ResultatsSalles.h"

#include "business/ressources/Module.h"
#include "business/ressources/Salle.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/FSComplet.h"
#include "core/serialisation/Stream.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

class ResultatsSalles : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitialiserModule_business_ressources(); }
};

TEST_F(ResultatsSalles, ChaqueCodeRefuseALeSienEtLesAutresAucun)
{
    // A null Message marks a code that must give no refusal, so one table drives both outcomes.
    struct Cas
    {
        int32_t Code;
        const char* Message;
    };
    const Cas cas[] = {
        {VerifSalleInchangee, nullptr},
        {VerifSalleDevientGroupe, nullptr},
        {VerifGroupeAugmente, nullptr},
        {VerifGroupeDiminue, nullptr},
        {VerifGroupeDevientSalle, nullptr},
        {VerifSalleDansUnGroupe, "La ressource est déjà dans un groupe"},
        {VerifPasUneSalle, "La ressource est érronée"},
        {VerifNombreSallesTropFaible, "Le nombre de salles est trop faible"},
        {VerifPlusDUneSalleUtilisee, "Plus d'une salle est utilisée"},
        {VerifPlusDUneSalleSimultanee, "Plus d'une salle simultanée"},
        {VerifGroupeNonVide, "Le groupe de salles est non vide"},
        // A code the check never gives allows nothing.
        {11, "La ressource est érronée"},
        {-1, "La ressource est érronée"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Code);
        const IPtr<TResultatBase> r = ResultatVerificationNombreSalles(c.Code);
        // This has to be an ASSERT: with a refusal but no expected text, the lines below would go
        // on with a null Message.
        ASSERT_EQ(r != nullptr, c.Message != nullptr);
        EXPECT_EQ(VerificationNombreSallesAcceptee(c.Code), c.Message == nullptr);
        if (!r)
            continue;
        EXPECT_EQ(r->GetStrMessage(), QString::fromUtf8(c.Message));
        EXPECT_TRUE(r->GetEstUneErreur());
        EXPECT_FALSE(r->GetEstAnnulation());
    }
}

TEST_F(ResultatsSalles, UnRefusLeveEstUneErreurQuiTraverseLaSerialisation)
{
    // Walks codes 5 to 10, which must stay contiguous. VerifPasUneSalle (6) is among them and
    // takes the default branch of the mapping.
    for (int32_t code = VerifSalleDansUnGroupe; code <= VerifGroupeNonVide; ++code) {
        SCOPED_TRACE(code);
        const IPtr<TResultatBase> envoye = ResultatVerificationNombreSalles(code);
        try {
            envoye->DeclencherException();
            ADD_FAILURE() << "not raised";
        } catch (EResultatAnnulation&) {
            // Handlers are tried in order, so the cancellation one stands first to keep EResultat
            // from catching a cancellation unnoticed.
            ADD_FAILURE() << "a refusal is no cancellation";
        } catch (EResultat& e) {
            EXPECT_EQ(e.Message(), envoye->GetStrMessage());
        }

        // Read back by name on the other side: the same class, hence the same message.
        TMemoryStream flux;
        TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
        f.SerialiserInterface(envoye.get(), TFSComplet::Classe());
        // Writing leaves the position after the data, so the stream is rewound before reading.
        flux.SetPosition(0);
        const IPtr<IResultat> lu = Supports<IResultat>(f.DeserialiserInterface(TFSComplet::Classe()));
        // Stops here when nothing usable was read back, as the next lines dereference the result.
        ASSERT_TRUE(lu);
        EXPECT_EQ(lu->GetStrMessage(), envoye->GetStrMessage());
        EXPECT_TRUE(lu->GetEstUneErreur());
    }
}

} // namespace
} // namespace orv
