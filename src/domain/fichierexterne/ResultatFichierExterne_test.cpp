/*
 * Checks the file result along its whole path: message and error flag for an outcome, a round trip
 * through a binary stream, the reading of an outcome wider than one byte, and the recovery of the
 * outcome from a raised EResultat.
 */
#include "domain/fichierexterne/ResultatFichierExterne.h"

#include "core/serialisation/FSComplet.h"
#include "domain/fichierexterne/Module.h"
#include "values/testing/OutilsTypesEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using C = TypeCompteRenduActionFichierExterne;

TEST(ResultatFichierExterne, MessageEtErreurSelonLeCompteRendu)
{
    // The value 200 lies outside the enumeration and must still give a message and count as an
    // error. The rows with empty Infos check that no parentheses are added.
    const struct
    {
        C CompteRendu;
        const char* Infos;
        const char* Message;
        bool Erreur;
    } cas[] = {
        {C::CRFEX_OK, "", "Succès", false},
        {C::CRFEX_FichierVerrouille, "C:\\x.doc", "Le fichier externe est utilisé par un autre processus (C:\\x.doc)",
         true},
        {C::CRFEX_ErreurCopieFlux, "", "Erreur de copie de flux", true},
        {C::CRFEX_ErreurSuppressionFichierPhysique, "a.txt", "Erreur lors de la suppression du fichier physique (a.txt)",
         true},
        {static_cast<C>(200), "", "Erreur indéterminée", true},
    };
    for (const auto& c : cas) {
        const IPtr<TResultatFichierExterne> r =
            CreerPartage<TResultatFichierExterne>(c.CompteRendu, QString::fromUtf8(c.Infos));
        EXPECT_EQ(r->GetStrMessage(), QString::fromUtf8(c.Message));
        EXPECT_EQ(r->GetEstUneErreur(), c.Erreur) << c.Message;
    }
}

TEST(ResultatFichierExterne, RelireParLeNomDeClasseGardeCompteRenduEtInfos)
{
    // Registers the class by name, which reading it back relies on. A second call in the same
    // process returns at once.
    InitialiserModule_domain_fichierexterne();
    const IPtr<TResultatFichierExterne> r =
        CreerPartage<TResultatFichierExterne>(C::CRFEX_FichierDesynchroniseBase, QStringLiteral("lettre é.rtf"));
    test::FluxBinaire flux;
    // Written through IResultat but looked up as IResultatFichierExterne, so the assertion below
    // also checks that the object read offers the file result's interface.
    flux.F->SerialiserInterface(static_cast<IResultat*>(r.get()), TFSComplet::Classe());
    flux.Rembobiner();
    const IPtr<IResultatFichierExterne> lu =
        Supports<IResultatFichierExterne>(flux.F->DeserialiserInterface(TFSComplet::Classe()));
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->GetCompteRendu(), C::CRFEX_FichierDesynchroniseBase);
    EXPECT_EQ(Supports<IResultat>(lu.get())->GetStrMessage(),
              QStringLiteral("Le fichier physique est desynchronisé des informations de la base (lettre é.rtf)"));
}

TEST(ResultatFichierExterne, LaLectureNeGardeQueLOctetBasDuCompteRendu)
{
    InitialiserModule_domain_fichierexterne();
    // No child, then 0x00000103 as the outcome, then an empty string.
    test::FluxBinaire flux(test::Hex("00000000" "03010000" "00000000"));
    TResultatFichierExterne r;
    // The bytes 03 01 00 00 are little-endian for 0x103, or 259; 259 & 0xFF is 3, the value of
    // CRFEX_FichierVerrouille.
    r.DeserialiserTout(flux.F, TFSComplet::Classe());
    EXPECT_EQ(r.CompteRendu(), C::CRFEX_FichierVerrouille);
    EXPECT_TRUE(r.InfosComplementaires().isEmpty());
}

TEST(ResultatFichierExterne, RaiseExceptionPorteLeResultat)
{
    try {
        TResultatFichierExterne::RaiseException(C::CRFEX_ErreurCreationRepertoire, QStringLiteral("/x"));
        FAIL() << "nothing raised";
    } catch (EResultat& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erreur lors de la création des répertoires (/x)"));
        // Starts at another outcome, so the equality below holds only if the call wrote it.
        TypeCompteRenduActionFichierExterne c = C::CRFEX_OK;
        EXPECT_TRUE(CompteRenduDeException(std::current_exception(), c));
        EXPECT_EQ(c, C::CRFEX_ErreurCreationRepertoire);
    }
}

} // namespace
} // namespace orv
