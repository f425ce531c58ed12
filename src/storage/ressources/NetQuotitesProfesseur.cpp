/*
 * Converts the weekly quotas of teachers between the stored article and the record used in memory,
 * and describes the same article as a database table. Reading turns the stored teacher ident into
 * a number of the resource table and writing does the reverse, while the weekly values pass
 * through unchanged. The older layout has its own reader, which resolves a position and draws a
 * new ident. The registration at the end ties both readers to the stored name and the version
 * bound. The resource table must be filled before these articles are read, because both readers
 * look the teacher up there.
 */
#include "storage/ressources/NetQuotitesProfesseur.h"

#include "data/monofichier/NetBaseMonoFichier.h"
#include "data/basexi/BaseXi.h"
#include "domain/ressources/Ressource.h"
#include "storage/personnes/ConstructionStructure.h"
#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeNetQuotitesProfesseur::TypeInfo()
{
    using R = TypeNetQuotitesProfesseur;
    // The 216 bytes are two idents of 4 bytes and 208 bytes of weekly values. The static is built
    // on the first call and then shared, so the returned pointer stays valid.
    static const TTypeInfo ti = ORV_RECORD(TypeNetQuotitesProfesseur, 216, ORV_CHAMP(R, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(R, IdentProfesseur, TypeInfoCardinal()),
                                           ORV_CHAMP(R, Quotites, TypeFixedArrayOfValeurHebdomadaire::TypeInfo()));
    return &ti;
}

// The raw layout is read as a memory image: its description names the first field only.
const TTypeInfo* TypeNetQuotitesProfesseurAvant7_0_0::TypeInfo()
{
    using R = TypeNetQuotitesProfesseurAvant7_0_0;
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetQuotitesProfesseurAvant7_0_0, 212, ORV_CHAMP(R, PositionProfesseur, TypeInfoInteger()));
    return &ti;
}

bool TNetQuotitesProfesseur::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_QUOTITESPROFESSEUR"),
                             QStringLiteral("ORV_QUOTITESPROFESSEUR"));
    s.Reference(QStringLiteral("IDENTPROFESSEUR"), true, QStringLiteral("FK_QUOTITESPROFESSEURRESS"),
                QStringLiteral("TXiRessource"));
    // GetValeursStructureNet builds the same names, QUOTITES1 to QUOTITES52, with its own loop, so
    // the two loops must change together.
    for (int s2 = 1; s2 <= 52; ++s2)
        s.Integer(QStringLiteral("QUOTITES%1").arg(s2));
    s.Index(QStringLiteral("IX_ORV_QUOTITESPROFESSEUR"), true, {"IDENTPROFESSEUR"});
    return true;
}

void TNetQuotitesProfesseur::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                                    const TypeNetQuotitesProfesseur& ANet)
{
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(ANet.Ident);
    AChamps.GetChamp(QStringLiteral("IDENTPROFESSEUR"))->SetValeur(ANet.IdentProfesseur);
    for (int s = 1; s <= 52; ++s)
        AChamps.GetChamp(QStringLiteral("QUOTITES%1").arg(s))->SetValeur(ANet.Quotites.GetValeur(uint8_t(s)));
}

IPtr<IErreur> TNetQuotitesProfesseur::DeserialiserArticle(const TypeNetQuotitesProfesseur& ANet,
                                                          TypeQuotitesProfesseur& AXi,
                                                          TypeNetCommande)
{
    IPtr<IErreur> erreur;
    AXi.Ident = ANet.Ident;
    AXi.NumeroProfesseur =
        IdentEnNumero(BaseXi()->DonnerTable<TXiRessource>(), ANet.IdentProfesseur, true, erreur);
    AXi.Quotites = ANet.Quotites;
    // Must follow the lookup: the number is copied into the list at the call, and a 0 there leaves
    // the article out.
    AbandonnerSiNul({AXi.NumeroProfesseur}, erreur);
    return erreur;
}

IPtr<IErreur> TNetQuotitesProfesseur::SerialiserArticle(const TypeQuotitesProfesseur& AXi,
                                                        TypeNetQuotitesProfesseur& ANet,
                                                        uint32_t, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    ANet.Ident = AXi.Ident;
    ANet.IdentProfesseur =
        NumeroEnIdent(BaseXi()->DonnerTable<TXiRessource>(), AXi.NumeroProfesseur, true, erreur);
    ANet.Quotites = AXi.Quotites;
    return erreur;
}

IPtr<IErreur> TNetQuotitesProfesseurAvant7_0_0::DeserialiserArticle(const TypeNetQuotitesProfesseurAvant7_0_0& ANet,
                                                                    TypeQuotitesProfesseur& AXi,
                                                                    TypeNetCommande)
{
    IPtr<IErreur> erreur;
    AXi.Ident = NouvelIdent();
    // The old position is signed and is cast for the lookup: 5 stays 5, while -1 would arrive as
    // 4294967295.
    AXi.NumeroProfesseur = DeserialiserPosition(BaseXi()->DonnerTable<TXiRessource>(),
                                                uint32_t(ANet.PositionProfesseur), 0, false, erreur, true);
    AXi.Quotites = ANet.Quotites;
    AbandonnerSiNul({AXi.NumeroProfesseur}, erreur);
    return erreur;
}

TypeEnregistrementNetXi EnregistrementQuotitesProfesseur()
{
    // The braces fill the entry by position, so the order of the values matters. The bound 6.0.99
    // decides which reader is used, not the 7_0_0 in the class name.
    return {QStringLiteral("QUOTITEPROF"),
            QStringLiteral(".APP"),
            false,
            MetaClasseDe<TXiQuotitesProfesseur>(),
            {0, 0, 0, 0},
            {{6, 0, 99, &FabriqueNetXi<TNetQuotitesProfesseurAvant7_0_0>}},
            &FabriqueNetXi<TNetQuotitesProfesseur>,
            nullptr};
}

// The meta-classes of the classes of NetQuotitesProfesseur.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetQuotitesProfesseur, TNetAvecResume)
ORV_META_CLASSE_DEFINIE(TNetQuotitesProfesseurAvant7_0_0, TNetAvecResume)

} // namespace orv
