/*
 * Converts four kinds of link of a resource, to another resource, a student, a subject or a
 * partition, between stored articles and records in memory, and describes each as a database
 * table. Stored articles name the linked objects by ident, or by position in the oldest layouts,
 * while the records hold numbers in the tables of the base. Each reader resolves these numbers,
 * hands the required ones to AbandonnerSiNul and returns the error passed through these calls. The
 * linked tables must be filled before the links are read. The registrations at the end tie the
 * readers to version bounds.
 */
#include "storage/ressources/NetRelationsRessource.h"

#include "data/monofichier/NetBaseMonoFichier.h"
#include "data/basexi/BaseXi.h"
#include "domain/eleves/Eleve.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "storage/personnes/ConstructionStructure.h"
#include "storage/ressources/NetRessource.h"
#include "values/types/DescripteurType.h"

namespace orv {

// ---------------------------------------------------------------------------------------------
// Layouts

const TTypeInfo* TypeNetRelationRessources::TypeInfo()
{
    using R = TypeNetRelationRessources;
    // Three idents of 4 bytes and one boolean byte make 13, with no padding. A new field has to
    // change this size together with the struct.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetRelationRessources, 13, ORV_CHAMP(R, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(R, IdentRessource1, TypeInfoCardinal()), ORV_CHAMP(R, IdentRessource2, TypeInfoCardinal()),
                   ORV_CHAMP(R, Obligatoire, TypeInfoBoolean()));
    return &ti;
}

const TTypeInfo* TypeNetRelationRessourceEleve::TypeInfo()
{
    using R = TypeNetRelationRessourceEleve;
    // 4 + 1 + 4 + 4 + 8 + 8 gives 29. The kind takes a single byte, so the fields after it are not
    // aligned, and the two dates take 8 bytes each.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetRelationRessourceEleve, 29, ORV_CHAMP(R, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(R, GenreRessource, TypeInfoByte()), ORV_CHAMP(R, IdentRessource, TypeInfoCardinal()),
                   ORV_CHAMP(R, IdentEleve, TypeInfoCardinal()), ORV_CHAMP(R, DateEntree, TypeInfoTDateTime()),
                   ORV_CHAMP(R, DateSortie, TypeInfoTDateTime()));
    return &ti;
}

const TTypeInfo* TypeNetRelationRessourceEleveAvant8_0_99::TypeInfo()
{
    using R = TypeNetRelationRessourceEleveAvant8_0_99;
    // The current layout without its two dates: 29 - 16 = 13 bytes, with the first four fields in
    // the same order.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetRelationRessourceEleveAvant8_0_99, 13, ORV_CHAMP(R, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(R, GenreRessource, TypeInfoByte()), ORV_CHAMP(R, IdentRessource, TypeInfoCardinal()),
                   ORV_CHAMP(R, IdentEleve, TypeInfoCardinal()));
    return &ti;
}

const TTypeInfo* TypeNetRelationRessourceMatiere::TypeInfo()
{
    using R = TypeNetRelationRessourceMatiere;
    // The personal subject comes last, after 4 + 1 + 4 + 4 bytes, and brings the record to 17.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetRelationRessourceMatiere, 17, ORV_CHAMP(R, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(R, GenreRessource, TypeInfoByte()), ORV_CHAMP(R, IdentRessource, TypeInfoCardinal()),
                   ORV_CHAMP(R, IdentMatiere, TypeInfoCardinal()), ORV_CHAMP(R, IdentMatierePerso, TypeInfoCardinal()));
    return &ti;
}

const TTypeInfo* TypeNetRelationRessourcePartition::TypeInfo()
{
    using R = TypeNetRelationRessourcePartition;
    // Three idents of 4 bytes. Unlike the links to students and subjects, a partition link stores
    // no resource kind.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetRelationRessourcePartition, 12, ORV_CHAMP(R, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(R, IdentRessource, TypeInfoCardinal()), ORV_CHAMP(R, IdentPartition, TypeInfoCardinal()));
    return &ti;
}

// The raw layouts are read as memory images: their descriptions name the first field only.
const TTypeInfo* TypeNetRelationRessourcesAvant7_0_0::TypeInfo()
{
    using R = TypeNetRelationRessourcesAvant7_0_0;
    // The reader also uses PositionRessource2 and Obligatoire, which are not described here, so
    // the struct itself has to match the 12 stored bytes.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetRelationRessourcesAvant7_0_0, 12, ORV_CHAMP(R, PositionRessource1, TypeInfoInteger()));
    return &ti;
}

const TTypeInfo* TypeNetRelationRessourceEleveAvant7_0_0::TypeInfo()
{
    using R = TypeNetRelationRessourceEleveAvant7_0_0;
    // PositionRessource and PositionEleve are taken straight from the struct. Moving a member
    // there would change what the reader gets, with nothing in this description to show it.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetRelationRessourceEleveAvant7_0_0, 12, ORV_CHAMP(R, GenreRessource, TypeInfoByte()));
    return &ti;
}

const TTypeInfo* TypeNetRelationRessourceMatiereAvant7_0_0::TypeInfo()
{
    using R = TypeNetRelationRessourceMatiereAvant7_0_0;
    // Same size and same first field as the old student layout, but its reader takes a subject
    // position where the other takes a student position.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetRelationRessourceMatiereAvant7_0_0, 12, ORV_CHAMP(R, GenreRessource, TypeInfoByte()));
    return &ti;
}

namespace {

// The readers and writers below all reach the resources through this one function.
// CompleterRelationRessources allows for a null result.
TXiRessource* TableRessources(TBaseXi* ABaseXi)
{
    return ABaseXi->DonnerTable<TXiRessource>();
}

// Genre, code and name of both resources from the resource table; on a creation (the reading),
// visible and not extracted.
void CompleterRelationRessources(TBaseXi* ABaseXi, TypeRelationRessources& AXi, TypeNetCommande ACommande)
{
    // Without the resource table, the kinds, codes and names keep the values the record came with,
    // and only the two flags below can still be set.
    if (TXiRessource* t = TableRessources(ABaseXi)) {
        // One buffer serves both lookups. It is read only after a successful TryGet, so the values
        // of the first resource are not passed on to the second.
        TypeRessource r;
        // Number 0 means that no resource was resolved, and it is not looked up. With numbers 12
        // and 0, the fields of resource 1 are filled if 12 is in the table, and those of resource
        // 2 stay as they were.
        if (AXi.NumeroRessource1 != 0 && t->TryGet(AXi.NumeroRessource1, r)) {
            AXi.GenreRessource1 = r.Genre;
            AXi.CodeRessource1 = r.Code;
            AXi.NomRessource1 = r.Nom;
        }
        if (AXi.NumeroRessource2 != 0 && t->TryGet(AXi.NumeroRessource2, r)) {
            AXi.GenreRessource2 = r.Genre;
            AXi.CodeRessource2 = r.Code;
            AXi.NomRessource2 = r.Nom;
        }
    }
    // Under another command both flags are left alone, so the values already in the record
    // survive.
    if (ACommande == TypeNetCommande::C) {
        AXi.EstExtrait = false;
        AXi.EstVisualisable = true;
    }
}

// The stored byte is the ordinal of the kind, and the writers store it back with the reverse cast.
// The values of the enumerators are therefore part of the stored format: inserting one in the
// middle would change the kind of the articles already stored.
TypeGenreRessource GenreRessourceLu(uint8_t AOrdinal)
{
    return TypeGenreRessource(AOrdinal);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Resource-resource

bool TNetRelationRessources::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_REL_RESSOURCES"),
                             QStringLiteral("ORV_REL_RESSOURCES"));
    // Both references lead to the same table, so each has a key name of its own, ending in 1 or 2.
    s.Reference(QStringLiteral("IDENTRESSOURCE1"), true, QStringLiteral("FK_REL_RESSOURCESRESS1"),
                QStringLiteral("TXiRessource"));
    s.Reference(QStringLiteral("IDENTRESSOURCE2"), true, QStringLiteral("FK_REL_RESSOURCESRESS2"),
                QStringLiteral("TXiRessource"));
    s.Booleen(QStringLiteral("OBLIGATOIRE"));
    // The key is the ordered pair: a link from 3 to 8 and a link from 8 to 3 are two different
    // keys.
    s.Index(QStringLiteral("IX_ORV_REL_RESSOURCES"), true, {"IDENTRESSOURCE1", "IDENTRESSOURCE2"});
    return true;
}

void TNetRelationRessources::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                                    const TypeNetRelationRessources& ANet)
{
    // Columns are found by name, so the three names after IDENT must stay the same as those added
    // in GetInfosStructure.
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(ANet.Ident);
    AChamps.GetChamp(QStringLiteral("IDENTRESSOURCE1"))->SetValeur(ANet.IdentRessource1);
    AChamps.GetChamp(QStringLiteral("IDENTRESSOURCE2"))->SetValeur(ANet.IdentRessource2);
    AChamps.GetChamp(QStringLiteral("OBLIGATOIRE"))->SetValeur(ANet.Obligatoire);
}

IPtr<IErreur> TNetRelationRessources::DeserialiserArticle(const TypeNetRelationRessources& ANet,
                                                          TypeRelationRessources& AXi,
                                                          TypeNetCommande ACommande)
{
    IPtr<IErreur> erreur;
    TXiRessource* r = TableRessources(BaseXi());
    AXi.Ident = ANet.Ident;
    // Both idents go through the same table and the same erreur. The second is looked up whatever
    // the first one gave, so both numbers are set before they are tested.
    AXi.NumeroRessource1 = IdentEnNumero(r, ANet.IdentRessource1, true, erreur);
    AXi.NumeroRessource2 = IdentEnNumero(r, ANet.IdentRessource2, true, erreur);
    // Has to come after both lookups, since it finds kind, code and name by the numbers just set.
    // These fields are not in the article, so a resource renamed since the link was written shows
    // its present name.
    CompleterRelationRessources(BaseXi(), AXi, ACommande);
    AXi.Obligatoire = ANet.Obligatoire;
    // Both ends are listed, as a link needs the two of them. The list copies the numbers at the
    // call, so it cannot be moved above the lookups.
    AbandonnerSiNul({AXi.NumeroRessource1, AXi.NumeroRessource2}, erreur);
    return erreur;
}

IPtr<IErreur> TNetRelationRessources::SerialiserArticle(const TypeRelationRessources& AXi,
                                                        TypeNetRelationRessources& ANet,
                                                        uint32_t, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    TXiRessource* r = TableRessources(BaseXi());
    ANet.Ident = AXi.Ident;
    // Only the ident of each resource is written. Its kind, code and name are left out because the
    // reader takes them again from the resource table.
    ANet.IdentRessource1 = NumeroEnIdent(r, AXi.NumeroRessource1, true, erreur);
    ANet.IdentRessource2 = NumeroEnIdent(r, AXi.NumeroRessource2, true, erreur);
    ANet.Obligatoire = AXi.Obligatoire;
    return erreur;
}

IPtr<IErreur> TNetRelationRessourcesAvant7_0_0::DeserialiserArticle(const TypeNetRelationRessourcesAvant7_0_0& ANet,
                                                                    TypeRelationRessources& AXi,
                                                                    TypeNetCommande ACommande)
{
    IPtr<IErreur> erreur;
    TXiRessource* r = TableRessources(BaseXi());
    // This reader takes no ident from the old article, so the link gets a new one, and it is this
    // one that the current layout will store.
    AXi.Ident = NouvelIdent();
    // The position is described as a signed integer and is cast for the call: 5 stays 5, while -1
    // would arrive as 4294967295. Both positions refer to the resource table.
    AXi.NumeroRessource1 = DeserialiserPosition(r, uint32_t(ANet.PositionRessource1), 0, false, erreur, true);
    AXi.NumeroRessource2 = DeserialiserPosition(r, uint32_t(ANet.PositionRessource2), 0, false, erreur, true);
    // From here on the record holds numbers, as with the current layout, so the same completion
    // and the same test of both ends apply.
    CompleterRelationRessources(BaseXi(), AXi, ACommande);
    AXi.Obligatoire = ANet.Obligatoire;
    AbandonnerSiNul({AXi.NumeroRessource1, AXi.NumeroRessource2}, erreur);
    return erreur;
}

// ---------------------------------------------------------------------------------------------
// Resource-student

bool TNetRelationRessourceEleve::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_REL_RESSOURCEELEVE"),
                             QStringLiteral("ORV_REL_RESSOURCEELEVE"));
    // The kind is a text column here although the article holds a byte. GetValeursStructureNet
    // makes the change through NomGenreRessource.
    s.Chaine(QStringLiteral("GENRERESSOURCE"), 50);
    s.Reference(QStringLiteral("IDENTRESSOURCE"), true, QStringLiteral("FK_REL_RESSOURCEELEVERESS"),
                QStringLiteral("TXiRessource"));
    s.Reference(QStringLiteral("IDENTELEVE"), true, QStringLiteral("FK_REL_RESSOURCEELEVEETUD"),
                QStringLiteral("TXiEleve"));
    s.Date(QStringLiteral("DATEENTREE"));
    s.Date(QStringLiteral("DATESORTIE"));
    // The flag is false here and true on the indexes of the three other link tables. The dates are
    // not in the key, so two stays of one student in the same resource have the same key.
    s.Index(QStringLiteral("IX_ORV_REL_RESSOURCEELEVE"), false, {"GENRERESSOURCE", "IDENTRESSOURCE", "IDENTELEVE"});
    return true;
}

void TNetRelationRessourceEleve::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                                        const TypeNetRelationRessourceEleve& ANet)
{
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(ANet.Ident);
    // The name is made from the stored byte itself, without passing through GenreRessourceLu. The
    // two idents are given as stored, not as numbers.
    AChamps.GetChamp(QStringLiteral("GENRERESSOURCE"))->SetValeur(NomGenreRessource(ANet.GenreRessource));
    AChamps.GetChamp(QStringLiteral("IDENTRESSOURCE"))->SetValeur(ANet.IdentRessource);
    AChamps.GetChamp(QStringLiteral("IDENTELEVE"))->SetValeur(ANet.IdentEleve);
    AChamps.GetChamp(QStringLiteral("DATEENTREE"))->SetValeur(ANet.DateEntree);
    AChamps.GetChamp(QStringLiteral("DATESORTIE"))->SetValeur(ANet.DateSortie);
}

IPtr<IErreur> TNetRelationRessourceEleve::DeserialiserArticle(const TypeNetRelationRessourceEleve& ANet,
                                                              TypeRelationRessourceEleve& AXi,
                                                              TypeNetCommande)
{
    IPtr<IErreur> erreur;
    AXi.Ident = ANet.Ident;
    // The kind comes from the article and not from the resource found, so it is set even if the
    // lookup below gives 0.
    AXi.GenreRessource = GenreRessourceLu(ANet.GenreRessource);
    AXi.NumeroRessource = IdentEnNumero(TableRessources(BaseXi()), ANet.IdentRessource, true, erreur);
    // Students have a table of their own. A student number and a resource number may be equal
    // without any relation between them, so each must be used with its own table.
    AXi.NumeroEleve = IdentEnNumero(BaseXi()->DonnerTable<TXiEleve>(), ANet.IdentEleve, true, erreur);
    // The date is rebuilt from the stored number. SerialiserArticle takes the number back with
    // Valeur(), and the two must stay the reverse of each other.
    AXi.DateEntree = TDateTime(ANet.DateEntree);
    AXi.DateSortie = TDateTime(ANet.DateSortie);
    AbandonnerSiNul({AXi.NumeroRessource, AXi.NumeroEleve}, erreur);
    return erreur;
}

IPtr<IErreur> TNetRelationRessourceEleve::SerialiserArticle(const TypeRelationRessourceEleve& AXi,
                                                            TypeNetRelationRessourceEleve& ANet,
                                                            uint32_t, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    ANet.Ident = AXi.Ident;
    // Reverse of GenreRessourceLu. The field is one byte, so only ordinals 0 to 255 can be stored.
    ANet.GenreRessource = uint8_t(AXi.GenreRessource);
    ANet.IdentRessource = NumeroEnIdent(TableRessources(BaseXi()), AXi.NumeroRessource, true, erreur);
    ANet.IdentEleve = NumeroEnIdent(BaseXi()->DonnerTable<TXiEleve>(), AXi.NumeroEleve, true, erreur);
    ANet.DateEntree = AXi.DateEntree.Valeur();
    ANet.DateSortie = AXi.DateSortie.Valeur();
    return erreur;
}

IPtr<IErreur> TNetRelationRessourceEleveAvant8_0_99::DeserialiserArticle(const TypeNetRelationRessourceEleveAvant8_0_99& ANet,
                                                                         TypeRelationRessourceEleve& AXi,
                                                                         TypeNetCommande)
{
    IPtr<IErreur> erreur;
    AXi.Ident = ANet.Ident;
    AXi.GenreRessource = GenreRessourceLu(ANet.GenreRessource);
    AXi.NumeroRessource = IdentEnNumero(TableRessources(BaseXi()), ANet.IdentRessource, true, erreur);
    AXi.NumeroEleve = IdentEnNumero(BaseXi()->DonnerTable<TXiEleve>(), ANet.IdentEleve, true, erreur);
    // This layout has no dates. Both are set to 0.0 explicitly, so nothing left in the record is
    // taken for a date, and the next writing in the current layout stores 0.0 for both.
    AXi.DateEntree = TDateTime(0.0);
    AXi.DateSortie = TDateTime(0.0);
    AbandonnerSiNul({AXi.NumeroRessource, AXi.NumeroEleve}, erreur);
    return erreur;
}

IPtr<IErreur> TNetRelationRessourceEleveAvant7_0_0::DeserialiserArticle(const TypeNetRelationRessourceEleveAvant7_0_0& ANet,
                                                                        TypeRelationRessourceEleve& AXi,
                                                                        TypeNetCommande)
{
    IPtr<IErreur> erreur;
    AXi.Ident = NouvelIdent();
    AXi.GenreRessource = GenreRessourceLu(ANet.GenreRessource);
    // Each position is resolved against its own table: the resource position here, the student
    // position just below. Swapping the tables would still compile where the calls accept both,
    // and would link the wrong objects.
    AXi.NumeroRessource =
        DeserialiserPosition(TableRessources(BaseXi()), uint32_t(ANet.PositionRessource), 0, false, erreur, true);
    AXi.NumeroEleve =
        DeserialiserPosition(BaseXi()->DonnerTable<TXiEleve>(), uint32_t(ANet.PositionEleve), 0, false, erreur, true);
    // Same values as in the reader for bases before 8.0.99, so links from either older layout look
    // alike as far as dates go.
    AXi.DateEntree = TDateTime(0.0);
    AXi.DateSortie = TDateTime(0.0);
    AbandonnerSiNul({AXi.NumeroRessource, AXi.NumeroEleve}, erreur);
    return erreur;
}

// ---------------------------------------------------------------------------------------------
// Resource-subject

bool TNetRelationRessourceMatiere::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    // The two names differ here: the first spells RESSOURCE out, while the second uses RESS, as do
    // the keys and the index below. They must not be taken for one another.
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_REL_RESSOURCEMATIERE"),
                             QStringLiteral("ORV_REL_RESSMATIERE"));
    s.Chaine(QStringLiteral("GENRERESSOURCE"), 50, true);
    s.Reference(QStringLiteral("IDENTRESSOURCE"), true, QStringLiteral("FK_REL_RESSMATIERERESS"),
                QStringLiteral("TXiRessource"));
    s.Reference(QStringLiteral("IDENTMATIERE"), true, QStringLiteral("FK_REL_RESSMATIEREMATIERE"),
                QStringLiteral("TXiMatiere"));
    // The personal subject refers to the subject table too, but with the flag false where the two
    // other references have true. The reader and the writer make the same difference.
    s.Reference(QStringLiteral("IDENTMATIEREPERSO"), false, QStringLiteral("FK_REL_RESSMATIEREMATPERS"),
                QStringLiteral("TXiMatiere"));
    // IDENTMATIEREPERSO is outside the key, so two links that differ only by their personal
    // subject have the same key.
    s.Index(QStringLiteral("IX_ORV_REL_RESSMATIERE"), true, {"GENRERESSOURCE", "IDENTRESSOURCE", "IDENTMATIERE"});
    return true;
}

void TNetRelationRessourceMatiere::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                                          const TypeNetRelationRessourceMatiere& ANet)
{
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(ANet.Ident);
    AChamps.GetChamp(QStringLiteral("GENRERESSOURCE"))->SetValeur(NomGenreRessource(ANet.GenreRessource));
    AChamps.GetChamp(QStringLiteral("IDENTRESSOURCE"))->SetValeur(ANet.IdentRessource);
    AChamps.GetChamp(QStringLiteral("IDENTMATIERE"))->SetValeur(ANet.IdentMatiere);
    AChamps.GetChamp(QStringLiteral("IDENTMATIEREPERSO"))->SetValeur(ANet.IdentMatierePerso);
}

IPtr<IErreur> TNetRelationRessourceMatiere::DeserialiserArticle(const TypeNetRelationRessourceMatiere& ANet,
                                                                TypeRelationRessourceMatiere& AXi,
                                                                TypeNetCommande)
{
    IPtr<IErreur> erreur;
    // Fetched once because it serves two lookups, the subject and the personal subject.
    TXiMatiere* matieres = BaseXi()->DonnerTable<TXiMatiere>();
    AXi.Ident = ANet.Ident;
    AXi.GenreRessource = GenreRessourceLu(ANet.GenreRessource);
    AXi.NumeroRessource = IdentEnNumero(TableRessources(BaseXi()), ANet.IdentRessource, true, erreur);
    AXi.NumeroMatiere = IdentEnNumero(matieres, ANet.IdentMatiere, true, erreur);
    // The only lookup of this reader with the flag false: a link may well have no personal
    // subject.
    AXi.NumeroMatierePerso = IdentEnNumero(matieres, ANet.IdentMatierePerso, false, erreur);
    // The personal subject is not listed, so its absence does not count against the link. With
    // resource 7, subject 3 and personal subject 0, only 7 and 3 are tested.
    AbandonnerSiNul({AXi.NumeroRessource, AXi.NumeroMatiere}, erreur);
    return erreur;
}

IPtr<IErreur> TNetRelationRessourceMatiere::SerialiserArticle(const TypeRelationRessourceMatiere& AXi,
                                                              TypeNetRelationRessourceMatiere& ANet,
                                                              uint32_t, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    TXiMatiere* matieres = BaseXi()->DonnerTable<TXiMatiere>();
    ANet.Ident = AXi.Ident;
    ANet.GenreRessource = uint8_t(AXi.GenreRessource);
    ANet.IdentRessource = NumeroEnIdent(TableRessources(BaseXi()), AXi.NumeroRessource, true, erreur);
    ANet.IdentMatiere = NumeroEnIdent(matieres, AXi.NumeroMatiere, true, erreur);
    // The flag must stay false as in the reader, since a link read with a personal subject of 0
    // comes through here when it is written again.
    ANet.IdentMatierePerso = NumeroEnIdent(matieres, AXi.NumeroMatierePerso, false, erreur);
    return erreur;
}

IPtr<IErreur> TNetRelationRessourceMatiereAvant7_0_0::DeserialiserArticle(const TypeNetRelationRessourceMatiereAvant7_0_0& ANet,
                                                                          TypeRelationRessourceMatiere& AXi,
                                                                          TypeNetCommande)
{
    IPtr<IErreur> erreur;
    AXi.Ident = NouvelIdent();
    AXi.GenreRessource = GenreRessourceLu(ANet.GenreRessource);
    AXi.NumeroRessource =
        DeserialiserPosition(TableRessources(BaseXi()), uint32_t(ANet.PositionRessource), 0, false, erreur, true);
    // The subject position is resolved in the subject table, not in that of the resources,
    // although both positions come from the same article.
    AXi.NumeroMatiere = DeserialiserPosition(BaseXi()->DonnerTable<TXiMatiere>(), uint32_t(ANet.PositionMatiere), 0,
                                             false, erreur, true);
    // The old article gives no personal subject. The 0 replaces whatever the record held, so that
    // the writer does not convert a leftover number.
    AXi.NumeroMatierePerso = 0;
    AbandonnerSiNul({AXi.NumeroRessource, AXi.NumeroMatiere}, erreur);
    return erreur;
}

// ---------------------------------------------------------------------------------------------
// Resource-partition

bool TNetRelationRessourcePartition::GetInfosStructure(TAssociationStringObject& AStructures,
                                                       TStructureTable* AInfos)
{
    // As for the subjects, the second name is the shorter one, with RESS in place of RESSOURCE.
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_REL_RESSOURCEPARTITION"),
                             QStringLiteral("ORV_REL_RESSPARTITION"));
    s.Reference(QStringLiteral("IDENTRESSOURCE"), true, QStringLiteral("FK_REL_RESSPARTITIONRESS"),
                QStringLiteral("TXiRessource"));
    s.Reference(QStringLiteral("IDENTPARTITION"), true, QStringLiteral("FK_REL_RESSPARTITIONPART"),
                QStringLiteral("TXiPartition"));
    // The resource and the partition are all that the link holds beside its ident, so the key
    // covers its whole content.
    s.Index(QStringLiteral("IX_ORV_REL_RESSPARTITION"), true, {"IDENTRESSOURCE", "IDENTPARTITION"});
    return true;
}

void TNetRelationRessourcePartition::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                                            const TypeNetRelationRessourcePartition& ANet)
{
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(ANet.Ident);
    AChamps.GetChamp(QStringLiteral("IDENTRESSOURCE"))->SetValeur(ANet.IdentRessource);
    AChamps.GetChamp(QStringLiteral("IDENTPARTITION"))->SetValeur(ANet.IdentPartition);
}

IPtr<IErreur> TNetRelationRessourcePartition::DeserialiserArticle(const TypeNetRelationRessourcePartition& ANet,
                                                                  TypeRelationRessourcePartition& AXi,
                                                                  TypeNetCommande)
{
    IPtr<IErreur> erreur;
    AXi.Ident = ANet.Ident;
    AXi.NumeroRessource = IdentEnNumero(TableRessources(BaseXi()), ANet.IdentRessource, true, erreur);
    // Partitions are looked up in their own table, with the same flag as the resource, since the
    // link has no meaning without either of them.
    AXi.NumeroPartition = IdentEnNumero(BaseXi()->DonnerTable<TXiPartition>(), ANet.IdentPartition, true, erreur);
    AbandonnerSiNul({AXi.NumeroRessource, AXi.NumeroPartition}, erreur);
    return erreur;
}

IPtr<IErreur> TNetRelationRessourcePartition::SerialiserArticle(const TypeRelationRessourcePartition& AXi,
                                                                TypeNetRelationRessourcePartition& ANet,
                                                                uint32_t, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    ANet.Ident = AXi.Ident;
    // Both numbers are turned back into idents, each through the table that gave it in
    // DeserialiserArticle.
    ANet.IdentRessource = NumeroEnIdent(TableRessources(BaseXi()), AXi.NumeroRessource, true, erreur);
    ANet.IdentPartition = NumeroEnIdent(BaseXi()->DonnerTable<TXiPartition>(), AXi.NumeroPartition, true, erreur);
    return erreur;
}

// ---------------------------------------------------------------------------------------------
// Registrations

TypeEnregistrementNetXi EnregistrementRelationRessources()
{
    // The braces fill the entry by position, so the order of the values matters here and in the
    // three entries below. The bound 6.0.99 decides when the position reader is used, not the
    // 7_0_0 in the class name.
    return {QStringLiteral("RELATIONRESSOURCES"),
            QStringLiteral(".RLR"),
            false,
            MetaClasseDe<TXiRelationRessources>(),
            {0, 0, 0, 0},
            {{6, 0, 99, &FabriqueNetXi<TNetRelationRessourcesAvant7_0_0>}},
            &FabriqueNetXi<TNetRelationRessources>,
            nullptr};
}

TypeEnregistrementNetXi EnregistrementRelationRessourceEleve()
{
    // Two bounds, the oldest first. A base in 6.0.50 gets the position reader, one in 8.0.50 the
    // reader without dates, and one in 9.0.0 the current reader.
    return {QStringLiteral("RelationRessourceEleve"),
            QStringLiteral(".RRE"),
            false,
            MetaClasseDe<TXiRelationRessourceEleve>(),
            {0, 0, 0, 0},
            {{6, 0, 99, &FabriqueNetXi<TNetRelationRessourceEleveAvant7_0_0>},
             {8, 0, 99, &FabriqueNetXi<TNetRelationRessourceEleveAvant8_0_99>}},
            &FabriqueNetXi<TNetRelationRessourceEleve>,
            nullptr};
}

TypeEnregistrementNetXi EnregistrementRelationRessourceMatiere()
{
    // A single bound is enough, as the ident layout of the subject links has only one form here. A
    // base in 7.0.0 is past 6.0.99 and gets the current reader.
    return {QStringLiteral("RELATIONRESSOURCEMATIERE"),
            QStringLiteral(".RRM"),
            false,
            MetaClasseDe<TXiRelationRessourceMatiere>(),
            {5, 0, 0, 0},
            {{6, 0, 99, &FabriqueNetXi<TNetRelationRessourceMatiereAvant7_0_0>}},
            &FabriqueNetXi<TNetRelationRessourceMatiere>,
            nullptr};
}

TypeEnregistrementNetXi EnregistrementRelationRessourcePartition()
{
    // The list of older readers is empty, so the current reader is the only one this entry offers.
    // A change of TypeNetRelationRessourcePartition would need a first bound here for the articles
    // already stored.
    return {QStringLiteral("RELATIONRESSOURCEPARTITION"),
            QStringLiteral(".RRP"),
            false,
            MetaClasseDe<TXiRelationRessourcePartition>(),
            {8, 0, 0, 0},
            {},
            &FabriqueNetXi<TNetRelationRessourcePartition>,
            nullptr};
}

// The meta-classes of the classes of NetRelationsRessource.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetRelationRessources, TNetAvecResume)
ORV_META_CLASSE_DEFINIE(TNetRelationRessourcesAvant7_0_0, TNetAvecResume)
ORV_META_CLASSE_DEFINIE(TNetRelationRessourceEleve, TNetAvecResume)
ORV_META_CLASSE_DEFINIE(TNetRelationRessourceEleveAvant8_0_99, TNetAvecResume)
ORV_META_CLASSE_DEFINIE(TNetRelationRessourceEleveAvant7_0_0, TNetAvecResume)
ORV_META_CLASSE_DEFINIE(TNetRelationRessourceMatiere, TNetAvecResume)
ORV_META_CLASSE_DEFINIE(TNetRelationRessourceMatiereAvant7_0_0, TNetAvecResume)
ORV_META_CLASSE_DEFINIE(TNetRelationRessourcePartition, TNetAvecResume)

} // namespace orv
