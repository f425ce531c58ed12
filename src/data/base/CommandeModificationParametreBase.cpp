/*
 * Writes and reads the content of a parameter block change: the block's name, the method number
 * and the named values. The request and command file methods first run the base class's part, then
 * share one writer and one reader, so a change to EcrireContenu must be matched in LireContenu and
 * affects all these forms at once. Reading replaces the values held before, and a short or
 * inconsistent stream ends in an exception.
 */
#include "data/base/CommandeModificationParametreBase.h"

#include "core/serialisation/FSElements.h"
#include "core/serialisation/NetException.h"
#include "core/serialisation/Stream.h"
#include "data/base/Messages.h"
#include "data/base/OutilsErreurs.h"
#include "platform/rtl/Format.h"
#include "values/types/Parametre.h"

#include <algorithm>

namespace orv {

namespace {

// The fewest bytes one parameter takes: its name's count and its class name's count.
constexpr int64_t OctetsMinParametreCommande = 8;

// Gathers the throw for failed reads in one place; being noreturn, it lets LireContenu go on after
// each test without an else branch.
[[noreturn]] void LeverLectureCommandeParametres()
{
    throw TCustomFormatter::CreerErreurLecture();
}

} // namespace

TCommandeModificationParametreBase::TCommandeModificationParametreBase(TCustomNetDonnee* ANetDonnee,
                                                                       TInterlocuteur* AInterlocuteur,
                                                                       const QList<IPtr<ICustomParametre>>& AParametres,
                                                                       int32_t AIdentifiantMethode,
                                                                       const QString& ANomParametresBase)
    : TCommandeModification(ANetDonnee, AInterlocuteur), FNomParametresBase(ANomParametresBase),
      FIdentifiantMethode(AIdentifiantMethode)
{
    FParametres.AjouterParametres(AParametres);
}

void TCommandeModificationParametreBase::DonnerMetaInfoAlias(IPtr<IMetaInfo>& AMetaInfo)
{
    AMetaInfo = MetaInfoAliasCommandeParametre();
}

void TCommandeModificationParametreBase::EcrireContenu(IFormatter* AFormatter)
{
    AFormatter->WriteString(FNomParametresBase);
    AFormatter->WriteInteger(FIdentifiantMethode);
    // The reader loops exactly this many times, so the count must match the number of pairs
    // written below.
    AFormatter->WriteInteger(int32_t(FParametres.size()));
    // By name: the same command always gives the same bytes.
    QStringList noms = FParametres.keys();
    std::sort(noms.begin(), noms.end());
    for (const QString& nom : std::as_const(noms)) {
        AFormatter->WriteString(nom);
        // The name is written separately from the parameter, and the reader uses it both as the
        // key and as the parameter's own name.
        AFormatter->SerialiserInterface(FParametres.value(nom).get(), TFSElements::Classe());
    }
}

void TCommandeModificationParametreBase::LireContenu(IFormatter* AFormatter)
{
    if (AFormatter->ReadString(FNomParametresBase) < 0 || AFormatter->ReadInteger(FIdentifiantMethode) < 0)
        LeverLectureCommandeParametres();
    int32_t nombre = 0;
    if (AFormatter->ReadInteger(nombre) < 0)
        LeverLectureCommandeParametres();
    TStream* flux = AFormatter->GetStream();
    // Each parameter needs at least 8 bytes, so with 100 bytes left a count of 12 passes (96) and
    // 13 is refused (104). The product is computed in 64 bits because a count such as 300000000
    // gives 2400000000, beyond the int32 range, and could otherwise wrap and pass. Without a
    // stream, only a negative count is refused.
    if (nombre < 0 || (flux && int64_t(nombre) * OctetsMinParametreCommande > flux->TailleRestante()))
        base::LeverAvecErreur<EExceptionLectureStream>(
            Format(base::MsgNombreParametresIncoherent, {FNomParametresBase, nombre}));
    // The old values are dropped only once the count is accepted. If a later parameter fails, the
    // exception leaves those read before it in the dictionary.
    FParametres.clear();
    for (int32_t i = 0; i < nombre; ++i) {
        QString nom;
        if (AFormatter->ReadString(nom) < 0)
            LeverLectureCommandeParametres();
        // The element mode must be the one used in EcrireContenu. Supports gives null when the
        // object read is not a parameter, and this is treated as a failed read rather than stored
        // as an empty value.
        const IPtr<ICustomParametre> parametre =
            Supports<ICustomParametre>(AFormatter->DeserialiserInterface(TFSElements::Classe()));
        if (!parametre)
            LeverLectureCommandeParametres();
        // The parameter takes the name from the stream before it is stored, so that its own name
        // and its key agree.
        parametre->GetObjetParametre()->SetNom(nom);
        FParametres.insert(nom, parametre);
    }
}

void TCommandeModificationParametreBase::SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    TCommandeModification::SerialiserRequete(AFormatter, AFormat);
    EcrireContenu(AFormatter);
}

void TCommandeModificationParametreBase::DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    // The base class must consume its part first, since the block name starts right after it.
    TCommandeModification::DeserialiserRequete(AFormatter, AFormat);
    LireContenu(AFormatter);
}

void TCommandeModificationParametreBase::SerialiserFichierCommandes(IFormatter* AFormatter,
                                                                    TypeClasseFormatSerialisation AFormat)
{
    // AFormat concerns only the base class's part here; the content is written the same way
    // whatever the mode.
    TCommandeModification::SerialiserFichierCommandes(AFormatter, AFormat);
    EcrireContenu(AFormatter);
}

void TCommandeModificationParametreBase::DeserialiserFichierCommandes(IFormatter* AFormatter,
                                                                      TypeClasseFormatSerialisation AFormat)
{
    TCommandeModification::DeserialiserFichierCommandes(AFormatter, AFormat);
    LireContenu(AFormatter);
}

void TCommandeModificationParametreBase::DeserialiserFichierCommandesPlusFormat(IFormatter* AFormatter,
                                                                                TypeClasseFormatSerialisation AFormat)
{
    // Only the base class's part differs in this older form and the next, so both use the common
    // reader.
    TCommandeModification::DeserialiserFichierCommandesPlusFormat(AFormatter, AFormat);
    LireContenu(AFormatter);
}

void TCommandeModificationParametreBase::DeserialiserFichierCommandesAvantArticleNetXiSerialise(
    IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    TCommandeModification::DeserialiserFichierCommandesAvantArticleNetXiSerialise(AFormatter, AFormat);
    LireContenu(AFormatter);
}

// The meta-classes of the classes of CommandeModificationParametreBase.h, made here once.
ORV_META_CLASSE_DEFINIE(TCommandeModificationParametreBase, TCommandeModification)

} // namespace orv
