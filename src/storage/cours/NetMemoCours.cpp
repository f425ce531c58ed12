/*
 * Reads the course memos from three stored layouts into one TypeMemoCours, and writes them in the
 * current one. A memo refers to no other article, so the conversions are plain copies that look
 * nothing up and return an empty error. The registration at the end ties each old layout to the
 * versions that used it, while the SQL methods work from the current record alone.
 */
#include "storage/cours/NetMemoCours.h"

#include "data/monofichier/NetBaseMonoFichier.h"
#include "platform/rtl/Possede.h"
#include "storage/base/StructuresNet.h"
#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeNetMemoCours::TypeInfo()
{
    // The 8 bytes are 4 for the ident and 4 for the text, whatever the length of the text itself.
    static const TTypeInfo ti = ORV_RECORD(TypeNetMemoCours, 8, ORV_CHAMP(TypeNetMemoCours, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(TypeNetMemoCours, Texte, TypeInfoString()));
    return &ti;
}

const TTypeInfo* TypeNetMemoCoursAvant8_0_0::TypeInfo()
{
    using T = TypeNetMemoCoursAvant8_0_0;
    // A short string of 255 characters takes 256 bytes, one of them for its length, hence 4 + 256
    // = 260.
    static const TTypeInfo ti = ORV_RECORD(TypeNetMemoCoursAvant8_0_0, 260, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(T, Texte, TypeInfoChaineCourteAnsi<255>()));
    return &ti;
}

const TTypeInfo* TypeNetMemoCoursAvant7_0_0::TypeInfo()
{
    using T = TypeNetMemoCoursAvant7_0_0;
    // The leading position adds 4 bytes to the later layout: 4 + 4 + 256 = 264.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetMemoCoursAvant7_0_0, 264, ORV_CHAMP(T, Position, TypeInfoInteger()),
                   ORV_CHAMP(T, Ident, TypeInfoCardinal()), ORV_CHAMP(T, Texte, TypeInfoChaineCourteAnsi<255>()));
    return &ti;
}

void EnregistrerDispositionsMemoCours()
{
    // A text of variable length cannot be copied as a block of bytes, so the current record goes
    // field by field; the two older ones have a fixed size and are taken raw.
    EnregistrerDispositionNet<TypeNetMemoCours>(TypeEreDisposition::edChampParChamp, 8);
    EnregistrerDispositionNet<TypeNetMemoCoursAvant8_0_0>(TypeEreDisposition::edBrute, 260);
    EnregistrerDispositionNet<TypeNetMemoCoursAvant7_0_0>(TypeEreDisposition::edBrute, 264);
}

IPtr<IErreur> TNetMemoCours::DeserialiserArticle(const TypeNetMemoCours& N, TypeMemoCours& X, TypeNetCommande)
{
    X.Ident = N.Ident;
    X.Texte = N.Texte;
    return {};
}

IPtr<IErreur> TNetMemoCours::SerialiserArticle(const TypeMemoCours& X, TypeNetMemoCours& N, uint32_t,
                                               TypeNetCommande)
{
    N.Ident = X.Ident;
    N.Texte = X.Texte;
    return {};
}

// The first parameter goes unused because a memo has no foreign key to declare.
bool TNetMemoCours::GetInfosStructure(TAssociationStringObject&, TStructureTable* AInfos)
{
    AInfos->SetNomTable(QStringLiteral("ORV_MEMOCOURS"));
    AjouterChampIdent(AInfos, QStringLiteral("ORV_MEMOCOURS"));
    AInfos->AjouterChamp(FairePossede<TStructureChampChaine>(QStringLiteral("TEXTE"), LargeurTexteMemoSQL))
        ->SetNullInterdit(true);
    return true;
}

void TNetMemoCours::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetMemoCours& N)
{
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(N.Ident);
    // The text is handed over whole: LargeurTexteMemoSQL bounds the declared column, and nothing
    // is cut here.
    AChamps.GetChamp(QStringLiteral("TEXTE"))->SetValeur(N.Texte);
}

IPtr<IErreur> TNetMemoCoursAvant8_0_0::DeserialiserArticle(const TypeNetMemoCoursAvant8_0_0& N, TypeMemoCours& X,
                                                           TypeNetCommande)
{
    X.Ident = N.Ident;
    X.Texte = N.Texte.EnChaine();
    return {};
}

IPtr<IErreur> TNetMemoCoursAvant7_0_0::DeserialiserArticle(const TypeNetMemoCoursAvant7_0_0& N, TypeMemoCours& X,
                                                           TypeNetCommande)
{
    // Position is left unread. The ident is taken from the record, so references to the memo by
    // ident stay valid.
    X.Ident = N.Ident;
    X.Texte = N.Texte.EnChaine();
    return {};
}

TypeEnregistrementNetXi EnregistrementMemoCours()
{
    // The bounds rise from one reader to the next: a file from 5.2.0 falls under the first and is
    // read as 264 bytes, one from 6.5.0 is past it but under the second and is read as 260 bytes,
    // and one from 7.1.0 goes to TNetMemoCours.
    return {QStringLiteral("MEMOCOURS"),
            QStringLiteral(".MCR"),
            false,
            MetaClasseDe<TXiMemoCours>(),
            {0, 0, 0, 0},
            {{6, 0, 99, &FabriqueNetXi<TNetMemoCoursAvant7_0_0>}, {7, 0, 99, &FabriqueNetXi<TNetMemoCoursAvant8_0_0>}},
            &FabriqueNetXi<TNetMemoCours>,
            nullptr};
}

// The meta-classes of the classes of NetMemoCours.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetMemoCours, TNetXiOVType)
ORV_META_CLASSE_DEFINIE(TNetMemoCoursAvant8_0_0, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetMemoCoursAvant7_0_0, TNetXiOVTypeAncien)

} // namespace orv
