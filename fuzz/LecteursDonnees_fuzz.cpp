// Fuzz harness over the readers of the data framework: a stored article read field by field, the
// request part of a composite command, the command-file forms of a modification command, and
// any order read back by its class. The input is
//   byte 0      the reader (0 to 3, modulo);
//   bytes 1..   the stream it reads.
// Every failure the readers report is one of the program's exceptions; anything else (a crash,
// a sanitizer report, an allocation out of proportion to the input) is a fault.

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/ContexteSerialisation.h"
#include "core/serialisation/Stream.h"
#include "data/donnees/SerialisateurNetArticle.h"
#include "data/reseau/CommandeModification.h"
#include "data/reseau/Module.h"
#include "platform/rtl/Possede.h"
#include "values/numerique/ChaineCourte.h"
#include "values/temps/Domaine.h"
#include "values/temps/DomaineCompagnons.h"
#include "values/types/DescripteurType.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

using namespace orv;

namespace {

// Each field takes another kind of value through the article reader: a number, a string, two short
// strings, a domain, a set, a fixed array and a dynamic one. A field added here is read once
// TypeInfoNetArticleFuzz describes it too.
struct TypeNetArticleFuzz
{
    uint32_t Ident;
    QString Nom;
    TypeChaineCourte<5> Code;
    TypeChaineCourteAnsi<3> Sigle;
    TypeDomaine Semaines;
    uint16_t Couleurs;
    int32_t Valeurs[2];
    std::vector<uint32_t> Numeros;
};
struct TagNumerosFuzz;

// The descriptions are function statics because they refer to one another by address and the
// serialiser built in LireArticle keeps being used from one input to the next. A description has
// to be built before the one that takes its address: bornes before couleurs, indices before
// valeurs.
const TTypeInfo* TypeInfoNetArticleFuzz()
{
    static const TTypeInfo bornes = TTypeInfo::Entier("0..15", TOrdType::otUByte, 0, 15);
    // The bounds 0..15 allow sixteen members, which matches the sixteen bits of the uint16_t field
    // Couleurs.
    static const TTypeInfo couleurs = TTypeInfo::Ensemble("TCouleurs", &bornes);
    static const TTypeInfo indices = TTypeInfo::Entier("0..1", TOrdType::otUByte, 0, 1);
    static const TTypeInfo valeurs = DecrireTableauIndexe("TValeurs", &indices, TypeInfoInteger(), 4);
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetArticleFuzz, 48, ORV_CHAMP(TypeNetArticleFuzz, Ident, TypeInfoCardinal()),
        ORV_CHAMP(TypeNetArticleFuzz, Nom, TypeInfoString()),
        ORV_CHAMP(TypeNetArticleFuzz, Code, TypeInfoChaineCourte<5>()),
        ORV_CHAMP(TypeNetArticleFuzz, Sigle, TypeInfoChaineCourteAnsi<3>()),
        ORV_CHAMP(TypeNetArticleFuzz, Semaines, TypeInfoDomaine()), ORV_CHAMP(TypeNetArticleFuzz, Couleurs, &couleurs),
        ORV_CHAMP(TypeNetArticleFuzz, Valeurs, &valeurs),
        ORV_CHAMP(TypeNetArticleFuzz, Numeros,
                  (TypeInfoTableauDynamiqueNet<uint32_t, TagNumerosFuzz>("TNumeros", TypeInfoCardinal()))));
    return &ti;
}

// Stands in for the data a command refers to. Its four methods return an empty error pointer and
// leave the formatter untouched, so they consume no byte of the input.
class TDonneeFuzz : public TCustomNetDonnee
{
public:
    TDonneeFuzz() : TCustomNetDonnee(nullptr, QStringLiteral("COURS")) {}
    [[nodiscard]] IPtr<IErreur> LireEnteteDonnee(IFormatter*) override { return {}; }
    [[nodiscard]] IPtr<IErreur> LireContenuDonnee(IFormatter*) override { return {}; }
    [[nodiscard]] IPtr<IErreur> EcrireEnteteDonnee(IFormatter*) override { return {}; }
    [[nodiscard]] IPtr<IErreur> EcrireContenuDonnee(IFormatter*) override { return {}; }
};

class TCommandeFuzz : public TCommandeModification
{
public:
    ORV_META_CLASSE(TCommandeFuzz, TCommandeModification)
    TCommandeFuzz() = default;
    void DonnerMetaInfoAlias(IPtr<IMetaInfo>& AMetaInfo) override { AMetaInfo = MetaInfoAliasCommandeArticle(); }
};

void LireArticle(IFormatter* F)
{
    // Built on the first call and shared by later inputs; the container manager and the parameter
    // description below are new for each input.
    static IPtr<ISerialisateurParametre> serialisateur = ConstruireSerialisateurNetArticle(
        TypeInfoNetArticleFuzz(), int32_t(sizeof(TypeNetArticleFuzz)), TypeInfosArticle{});
    TGestionnaireConteneurs gestionnaire;
    Possede<TInfoParametreServiceInvocable> info(Creer<TInfoParametreServiceInvocable>(
        QStringLiteral("Article"), QStringLiteral("Article"), 0, TypeModesParametre{TypeModeParametre::mpEntrant},
        serialisateur.get()));
    TConteneurParametre* conteneur = gestionnaire.GetOrCreate(info.get());
    serialisateur->FormateurVersConteneur(conteneur, F, false);
}

void LireComposite(IFormatter* F)
{
    Possede<TCommandeReseauComposee> c(Creer<TCommandeReseauComposee>(TConstructeurVirtuel{}));
    // The command exists beforehand and the format class fills it in, whereas in LireOrdre the
    // object itself comes out of the stream. The inner cast picks the IFSModeRequete side of the
    // command before going up to IInterface.
    TFSModeRequete::Classe()->DeserialiserInterface(static_cast<IInterface*>(static_cast<IFSModeRequete*>(c.get())), F);
}

void LireCommande(IFormatter* F, TDonneeFuzz& ADonnee)
{
    IPtr<IContexteSerialisation> contexte(CreerPartage<TContexteSerialisation>());
    // The known object bears the same name as the one TDonneeFuzz is constructed with, and must be
    // set before the first read.
    contexte->SetObjetConnu(QStringLiteral("COURS"), &ADonnee);
    F->SetContexte(contexte.get());
    // The three forms read from one formatter without a rewind, so each starts where the previous
    // one stopped. The catch sits inside the loop so that a form refused with an exception still
    // lets the next be tried, on a fresh command.
    for (TypeClasseFormatSerialisation mode : {TFSFichierCommandes::Classe(), TFSFichierCommandesPlusFormat::Classe(),
                                               TFSFichierCommandesAvantArticleNetXiSerialise::Classe()}) {
        Possede<TCommandeFuzz> c(Creer<TCommandeFuzz>());
        try {
            mode->DeserialiserInterface(static_cast<IInterface*>(static_cast<IFSModeRequete*>(c.get())), F);
        } catch (const Exception&) {
        }
    }
    // The formatter outlives this function, while the context is local and was given the address
    // of the caller's data, which is destroyed before the formatter.
    F->SetContexte(nullptr);
}

void LireOrdre(IFormatter* F)
{
    Possede<TObject> o(F->DeserialiserObjet(TFSModeRequete::Classe()));
}

} // namespace

// libFuzzer calls this once before the first input, so the module and the test command are
// registered before any reader runs.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitialiserModule_data_reseau();
    EnregistrerClasse<TCommandeFuzz>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
    if (ATaille < 1)
        return 0;
    // The stream is declared before the formatter that receives its address, so it is destroyed
    // after it. An input of one byte gives an empty stream.
    TMemoryStream flux(QByteArray(reinterpret_cast<const char*>(AData + 1), static_cast<qsizetype>(ATaille - 1)));
    Possede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncodage::UTF8(), true, &flux, false));
    TDonneeFuzz donnee;
    try {
        // The modulo lets every first byte choose a reader: 6 gives 2 and goes to LireCommande, 7
        // gives 3 and goes to LireOrdre.
        switch (AData[0] % 4) {
        case 0: LireArticle(f.get()); break;
        case 1: LireComposite(f.get()); break;
        case 2: LireCommande(f.get(), donnee); break;
        case 3: LireOrdre(f.get()); break;
        }
    } catch (const Exception&) {
        // A reported failure.
    }
    return 0;
}
