/*
 * Converts four tables of the cursus domain between their stored records and the records in
 * memory, and describes the same data as database columns. Stored records refer to each other by
 * ident, records in memory by number, so reading turns idents into numbers through the base's
 * tables and writing does the reverse. When a reference an article cannot do without comes back as
 * 0, the article goes to the reading summary FResume. The layouts with integer credits have
 * reading code alone, so writing goes through the current classes. The registration functions at
 * the end tie each table to its extension and to the class for the base's version.
 */
#include "storage/cursus/NetMatiereCursus.h"

#include "data/basexi/BaseXi.h"
#include "data/monofichier/NetBaseMonoFichier.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/TypologieCours.h"
#include "storage/personnes/ConstructionStructure.h"
#include "values/types/DescripteurType.h"

namespace orv {

// The descriptor is a function static: it is built on the first call, and the pointer stays valid
// for the rest of the run, so callers may keep it.
const TTypeInfo* TypeNetMatiereCursus::TypeInfo()
{
    // 26 is the packed width of the fields, 4 + 4 + 1 + 4 + 4 + 1 + 8, not sizeof the C++ struct,
    // which the compiler pads after the two single bytes. Adding or retyping a field means
    // changing this sum along with the list.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetMatiereCursus, 26, ORV_CHAMP(TypeNetMatiereCursus, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypeNetMatiereCursus, IdentMatiere, TypeInfoCardinal()),
                   ORV_CHAMP(TypeNetMatiereCursus, GenreApport, TypeInfoByte()),
                   ORV_CHAMP(TypeNetMatiereCursus, IdentElement, TypeInfoCardinal()),
                   ORV_CHAMP(TypeNetMatiereCursus, IdentLibelleMatiereCursus, TypeInfoCardinal()),
                   ORV_CHAMP(TypeNetMatiereCursus, Nature, TypeInfoByte()),
                   ORV_CHAMP(TypeNetMatiereCursus, ECTS, TypeInfoDouble()));
    return &ti;
}

// Describes data already written by older bases, so it must keep its shape when the current record
// changes.
const TTypeInfo* TypeNetMatiereCursusAvant8_0_5::TypeInfo()
{
    // The six fields before the credits take 18 bytes as in the current record; the credits take 4
    // instead of 8, hence 22.
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetMatiereCursusAvant8_0_5, 22, ORV_CHAMP(TypeNetMatiereCursusAvant8_0_5, Ident, TypeInfoCardinal()),
        ORV_CHAMP(TypeNetMatiereCursusAvant8_0_5, IdentMatiere, TypeInfoCardinal()),
        ORV_CHAMP(TypeNetMatiereCursusAvant8_0_5, GenreApport, TypeInfoByte()),
        ORV_CHAMP(TypeNetMatiereCursusAvant8_0_5, IdentElement, TypeInfoCardinal()),
        ORV_CHAMP(TypeNetMatiereCursusAvant8_0_5, IdentLibelleMatiereCursus, TypeInfoCardinal()),
        ORV_CHAMP(TypeNetMatiereCursusAvant8_0_5, Nature, TypeInfoByte()),
        ORV_CHAMP(TypeNetMatiereCursusAvant8_0_5, ECTS, TypeInfoInteger()));
    return &ti;
}

const TTypeInfo* TypeNetLibelleMatiereCursus::TypeInfo()
{
    // 4 for the ident and 8 for the credits leave 4 for the string: it counts with a fixed width
    // here, whatever the length of the text.
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetLibelleMatiereCursus, 16, ORV_CHAMP(TypeNetLibelleMatiereCursus, Ident, TypeInfoCardinal()),
        ORV_CHAMP(TypeNetLibelleMatiereCursus, Libelle, TypeInfoString()),
        ORV_CHAMP(TypeNetLibelleMatiereCursus, ECTS, TypeInfoDouble()));
    return &ti;
}

const TTypeInfo* TypeNetLibelleMatiereCursusAvant8_0_5::TypeInfo()
{
    // Same fields with 4-byte credits: 4 + 4 + 4 = 12.
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetLibelleMatiereCursusAvant8_0_5, 12,
        ORV_CHAMP(TypeNetLibelleMatiereCursusAvant8_0_5, Ident, TypeInfoCardinal()),
        ORV_CHAMP(TypeNetLibelleMatiereCursusAvant8_0_5, Libelle, TypeInfoString()),
        ORV_CHAMP(TypeNetLibelleMatiereCursusAvant8_0_5, ECTS, TypeInfoInteger()));
    return &ti;
}

const TTypeInfo* TypeNetApportCursus::TypeInfo()
{
    // Four fields of 4 bytes. The idents are unsigned, while the quota is declared signed, as in
    // the struct.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetApportCursus, 16, ORV_CHAMP(TypeNetApportCursus, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypeNetApportCursus, IdentMatiereCursus, TypeInfoCardinal()),
                   ORV_CHAMP(TypeNetApportCursus, IdentType, TypeInfoCardinal()),
                   ORV_CHAMP(TypeNetApportCursus, QuotiteMatiere, TypeInfoInteger()));
    return &ti;
}

const TTypeInfo* TypeNetPersonnalisationCursus::TypeInfo()
{
    // Three idents of 4 bytes each.
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetPersonnalisationCursus, 12, ORV_CHAMP(TypeNetPersonnalisationCursus, Ident, TypeInfoCardinal()),
        ORV_CHAMP(TypeNetPersonnalisationCursus, IdentRessourceCursus, TypeInfoCardinal()),
        ORV_CHAMP(TypeNetPersonnalisationCursus, IdentApportCursus, TypeInfoCardinal()));
    return &ti;
}

namespace {

// Every field of a stored subject of cursus but the credits; answers whether the article holds
// its subject and its cursus or module.
template <class TypeNet>
bool LireMatiereCursus(TBaseXi* ABaseXi, const TXiClientServeur_* AXiLue, const TypeNet& ANet,
                       TypeMatiereCursus& AXi, IPtr<IErreur>& AErreur)
{
    AXi.Ident = ANet.Ident;
    // Stays false for a kind outside the two cases. AXi then keeps whatever kind and element
    // number it came with, so the caller has to go by the result and not by AXi.
    bool elementLu = false;
    switch (ANet.GenreApport) {
    case uint8_t(TypeGenreApport::ApportCursus):
        AXi.GenreApport = TypeGenreApport::ApportCursus;
        // The ident means nothing without the kind: ident 12 is looked up among the cursus here
        // and among the modules in the next case.
        AXi.NumeroElement =
            IdentNetEnNumero(ABaseXi->DonnerTable<TXiCursus>(), ANet.IdentElement, true, AXiLue, AErreur);
        // A number of 0 stands for an element that was not found.
        elementLu = AXi.NumeroElement != 0;
        break;
    case uint8_t(TypeGenreApport::ApportModule):
        AXi.GenreApport = TypeGenreApport::ApportModule;
        AXi.NumeroElement =
            IdentNetEnNumero(ABaseXi->DonnerTable<TXiModule>(), ANet.IdentElement, true, AXiLue, AErreur);
        elementLu = AXi.NumeroElement != 0;
        break;
    default:
        // A kind this program does not know: the element cannot be found.
        break;
    }
    // Looked up even when the element is already known to be missing, so that AErreur has passed
    // through every lookup before the article is judged.
    AXi.NumeroMatiere = IdentNetEnNumero(ABaseXi->DonnerTable<TXiMatiere>(), ANet.IdentMatiere, true, AXiLue, AErreur);
    // The label is optional, hence false where the other lookups pass true, and its number has no
    // part in the result: an article without a label is still complete.
    AXi.NumeroLibelle = IdentNetEnNumero(ABaseXi->DonnerTable<TXiLibelleMatiereCursus>(),
                                         ANet.IdentLibelleMatiereCursus, false, AXiLue, AErreur);
    // Any byte other than NA_AuChoix is read as NA_Obligatoire, so an unknown nature does not cost
    // the article.
    AXi.Nature = ANet.Nature == uint8_t(TypeNatureApport::NA_AuChoix) ? TypeNatureApport::NA_AuChoix
                                                                      : TypeNatureApport::NA_Obligatoire;
    // Both references are needed. With element 3 and subject 0 the answer is false, and the caller
    // sets the article aside.
    return elementLu && AXi.NumeroMatiere != 0;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Subjects of cursus

bool TNetMatiereCursus::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    // Describes the table as columns, keys and index for the database form; GetValeursStructureNet
    // fills these columns by name, so a column renamed here has to be renamed there too.
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_MatiereCursus"),
                             QStringLiteral("ORV_MatiereCursus"));
    s.Integer(QStringLiteral("APPORT"));
    // The column is kept in a variable because its foreign key is declared further down, once the
    // columns are in place.
    TStructureChamp* matiere = s.Reference(QStringLiteral("IDENTMATIERE"), true);
    s.Chaine(QStringLiteral("GENREAPPORT"), 50);
    // A cursus or a module, by the kind: no foreign key.
    s.Reference(QStringLiteral("IDENTELEMENT"), true);
    // Declared with false, unlike the subject and the element, in line with the reading code,
    // where the label may be absent.
    TStructureChamp* libelle = s.Reference(QStringLiteral("IDENTLIBELLEMATIERECURSUS"), false);
    s.Chaine(QStringLiteral("NATUREAPPORT"), 50);
    s.Double(QStringLiteral("ECTS"));
    s.CleEtrangere(QStringLiteral("FK_MatiereCursusMATIERE"), matiere, QStringLiteral("TXiMatiere"));
    s.CleEtrangere(QStringLiteral("FK_MatiereCursusLIBELLE"), libelle, QStringLiteral("TXiLibelleMatiereCursus"));
    // The kind has to be part of the index: cursus and modules have separate tables, so
    // IDENTELEMENT alone does not tell which element is meant.
    s.Index(QStringLiteral("IX_ORV_MatiereCursus"), true, {"GENREAPPORT", "IDENTELEMENT", "IDENTMATIERE"});
    return true;
}

// Works from the stored record, not from the one in memory, so the references go out as idents and
// need no lookup. The two enumerations are turned into text.
void TNetMatiereCursus::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetMatiereCursus& ANet)
{
    const auto champ = [&AChamps](const char* ANom) { return AChamps.GetChamp(QString::fromLatin1(ANom)); };
    champ("IDENT")->SetValeur(ANet.Ident);
    champ("IDENTMATIERE")->SetValeur(ANet.IdentMatiere);
    QString genre;
    // The raw byte is cast without going through the switch of LireMatiereCursus, so what an
    // unknown kind gives here depends on the conversion function alone.
    TypeGenreApportEnChaine(TypeGenreApport(ANet.GenreApport), genre);
    champ("GENREAPPORT")->SetValeur(genre);
    champ("IDENTELEMENT")->SetValeur(ANet.IdentElement);
    champ("IDENTLIBELLEMATIERECURSUS")->SetValeur(ANet.IdentLibelleMatiereCursus);
    // Follows the rule used for reading: whatever is not NA_AuChoix counts as compulsory, so both
    // paths agree on an unknown byte.
    champ("NATUREAPPORT")
        ->SetValeur(ANet.Nature == uint8_t(TypeNatureApport::NA_AuChoix) ? QStringLiteral("AuChoix")
                                                                          : QStringLiteral("Obligatoire"));
    champ("ECTS")->SetValeur(ANet.ECTS);
}

// The shared reader fills everything but the credits, which are copied here because their type
// differs between the two layouts.
IPtr<IErreur> TNetMatiereCursus::DeserialiserArticle(const TypeNetMatiereCursus& ANet, TypeMatiereCursus& AXi,
                                                     TypeNetCommande)
{
    IPtr<IErreur> erreur;
    const bool complet = LireMatiereCursus(BaseXi(), TableXi(), ANet, AXi, erreur);
    AXi.ECTS = ANet.ECTS;
    // FResume receives the article together with the error of its lookups. A missing label alone
    // does not lead here, since LireMatiereCursus ignores it in its answer.
    if (!complet)
        FResume.Abandonner(erreur);
    return erreur;
}

// Mirror of the reading code: numbers become idents through the same tables, and the same
// references are passed as required or optional.
IPtr<IErreur> TNetMatiereCursus::SerialiserArticle(const TypeMatiereCursus& AXi, TypeNetMatiereCursus& ANet,
                                                   uint32_t, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    ANet.Ident = AXi.Ident;
    ANet.GenreApport = uint8_t(AXi.GenreApport);
    // The table chosen here has to agree with the kind byte just written, because reading picks
    // its table from that byte. Every kind other than ApportCursus is taken as a module.
    if (AXi.GenreApport == TypeGenreApport::ApportCursus)
        ANet.IdentElement = NumeroEnIdent(BaseXi()->DonnerTable<TXiCursus>(), AXi.NumeroElement, true, erreur);
    else
        ANet.IdentElement = NumeroEnIdent(BaseXi()->DonnerTable<TXiModule>(), AXi.NumeroElement, true, erreur);
    ANet.IdentMatiere = NumeroEnIdent(BaseXi()->DonnerTable<TXiMatiere>(), AXi.NumeroMatiere, true, erreur);
    // Passed with false as in reading, so a subject of cursus without a label can be written.
    ANet.IdentLibelleMatiereCursus =
        NumeroEnIdent(BaseXi()->DonnerTable<TXiLibelleMatiereCursus>(), AXi.NumeroLibelle, false, erreur);
    ANet.Nature = uint8_t(AXi.Nature);
    ANet.ECTS = AXi.ECTS;
    return erreur;
}

// Brackets the inherited reading with the summary, since this class has its own FResume and must
// open and close it itself.
IPtr<IErreur> TNetMatiereCursusAvant8_0_5::LireContenuDonnee(IFormatter* AFormatter)
{
    // Has to come before the inherited reading, during which DeserialiserArticle hands its
    // incomplete articles to FResume.
    FResume.Commencer();
    IPtr<IErreur> erreur = TNetXiOVTypeAncien::LireContenuDonnee(AFormatter);
    // Runs whether or not the reading returned an error, and receives that error with the name of
    // the data. Placed earlier, it would miss the articles still to be read.
    FResume.Terminer(erreur, TCustomNetDonnee::NomDonnee());
    return erreur;
}

IPtr<IErreur> TNetMatiereCursusAvant8_0_5::DeserialiserArticle(const TypeNetMatiereCursusAvant8_0_5& ANet,
                                                               TypeMatiereCursus& AXi, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    const bool complet = LireMatiereCursus(BaseXi(), TableXi(), ANet, AXi, erreur);
    // Every 32-bit integer has an exact double, so the conversion loses nothing: 6 credits become
    // 6.0.
    AXi.ECTS = double(ANet.ECTS);
    if (!complet)
        FResume.Abandonner(erreur);
    return erreur;
}

// ---------------------------------------------------------------------------------------------
// Labels

bool TNetLibelleMatiereCursus::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    // The label table has no references, hence neither foreign key nor index here.
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_LIBELLEMATIERECURSUS"),
                             QStringLiteral("ORV_LIBELLEMATIERECURSUS"));
    s.Chaine(QStringLiteral("LIBELLE"), 50);
    s.Double(QStringLiteral("ECTS"));
    return true;
}

void TNetLibelleMatiereCursus::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                                      const TypeNetLibelleMatiereCursus& ANet)
{
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(ANet.Ident);
    AChamps.GetChamp(QStringLiteral("LIBELLE"))->SetValeur(ANet.Libelle);
    AChamps.GetChamp(QStringLiteral("ECTS"))->SetValeur(ANet.ECTS);
}

// A plain copy: without references there is nothing to look up, so no label is left out and the
// error returned is empty.
IPtr<IErreur> TNetLibelleMatiereCursus::DeserialiserArticle(const TypeNetLibelleMatiereCursus& ANet,
                                                            TypeLibelleMatiereCursus& AXi, TypeNetCommande)
{
    AXi.Ident = ANet.Ident;
    AXi.Libelle = ANet.Libelle;
    AXi.ECTS = ANet.ECTS;
    return {};
}

IPtr<IErreur> TNetLibelleMatiereCursus::SerialiserArticle(const TypeLibelleMatiereCursus& AXi,
                                                          TypeNetLibelleMatiereCursus& ANet, uint32_t,
                                                          TypeNetCommande)
{
    ANet.Ident = AXi.Ident;
    ANet.Libelle = AXi.Libelle;
    ANet.ECTS = AXi.ECTS;
    return {};
}

// Differs from the current reading in the credits alone, widened from integer to double without
// loss.
IPtr<IErreur> TNetLibelleMatiereCursusAvant8_0_5::DeserialiserArticle(const TypeNetLibelleMatiereCursusAvant8_0_5& ANet,
                                                                      TypeLibelleMatiereCursus& AXi,
                                                                      TypeNetCommande)
{
    AXi.Ident = ANet.Ident;
    AXi.Libelle = ANet.Libelle;
    AXi.ECTS = double(ANet.ECTS);
    return {};
}

// ---------------------------------------------------------------------------------------------
// Contributions and personalisations

bool TNetApportCursus::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_APPORTCURSUS"),
                             QStringLiteral("ORV_APPORTCURSUS"));
    s.Integer(QStringLiteral("APPORT"));
    // Here the foreign key is declared along with the column. That is possible because the target
    // is one fixed table, unlike the element of a subject of cursus.
    s.Reference(QStringLiteral("IDENTMATIERECURSUS"), true, QStringLiteral("FK_APPORTCURSUSMATIERECURSUS"),
                QStringLiteral("TXiMatiereCursus"));
    // No course type is written 0, hence NULL: the column accepts it.
    s.Reference(QStringLiteral("IDENTTYPE"), false, QStringLiteral("FK_APPORTCURSUSTYPE"),
                QStringLiteral("TXiTypologieCours"));
    // Covers the pair that identifies a contribution: one subject of cursus and one course type,
    // the latter possibly absent.
    s.Index(QStringLiteral("IX_ORV_APPORTCURSUS"), true, {"IDENTMATIERECURSUS", "IDENTTYPE"});
    return true;
}

void TNetApportCursus::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetApportCursus& ANet)
{
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(ANet.Ident);
    // The column APPORT carries QuotiteMatiere; the two names differ, so look for both when
    // tracing this value.
    AChamps.GetChamp(QStringLiteral("APPORT"))->SetValeur(ANet.QuotiteMatiere);
    AChamps.GetChamp(QStringLiteral("IDENTMATIERECURSUS"))->SetValeur(ANet.IdentMatiereCursus);
    AChamps.GetChamp(QStringLiteral("IDENTTYPE"))->SetValeur(ANet.IdentType);
}

// The subject of cursus is found through its table in memory, which therefore has to be filled
// before the contributions are read.
IPtr<IErreur> TNetApportCursus::DeserialiserArticle(const TypeNetApportCursus& ANet, TypeApportCursus& AXi,
                                                    TypeNetCommande)
{
    IPtr<IErreur> erreur;
    AXi.Ident = ANet.Ident;
    AXi.QuotiteMatiere = ANet.QuotiteMatiere;
    AXi.NumeroMatiereCursus =
        IdentEnNumero(BaseXi()->DonnerTable<TXiMatiereCursus>(), ANet.IdentMatiereCursus, true, erreur);
    // The last two arguments admit 0 as the value for no course type. Without them a contribution
    // valid for no particular type would be treated as a broken reference.
    AXi.NumeroType = IdentEnNumero(BaseXi()->DonnerTable<TXiTypologieCours>(), ANet.IdentType, true, erreur, true, 0);
    // The course type is deliberately not in the list: a contribution with type 0 is kept, one
    // whose subject of cursus is 0 is set aside.
    AbandonnerSansReference({AXi.NumeroMatiereCursus}, erreur);
    return erreur;
}

IPtr<IErreur> TNetApportCursus::SerialiserArticle(const TypeApportCursus& AXi, TypeNetApportCursus& ANet,
                                                  uint32_t, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    ANet.Ident = AXi.Ident;
    ANet.IdentMatiereCursus =
        NumeroEnIdent(BaseXi()->DonnerTable<TXiMatiereCursus>(), AXi.NumeroMatiereCursus, true, erreur);
    // The counterpart of the reading: type number 0 is written as ident 0 and read back as 0.
    ANet.IdentType = NumeroEnIdent(BaseXi()->DonnerTable<TXiTypologieCours>(), AXi.NumeroType, true, erreur, true, 0);
    ANet.QuotiteMatiere = AXi.QuotiteMatiere;
    return erreur;
}

bool TNetPersonnalisationCursus::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_PersonnalisationCursus"),
                             QStringLiteral("ORV_PERSONNALISATIONCURSUS"));
    s.Reference(QStringLiteral("IDENTRESSOURCECURSUS"), true, QStringLiteral("FK_PERSONNALISATIONCURSUSRESS"),
                QStringLiteral("TXiRessourceCursus"));
    s.Reference(QStringLiteral("IDENTAPPORTCURSUS"), true, QStringLiteral("FK_PERSONNALISATIONCURSUSAPP"),
                QStringLiteral("TXiApportCursus"));
    // Covers the pair that makes up a personalisation, the class's cursus first, so the index also
    // serves a search by class's cursus alone.
    s.Index(QStringLiteral("IX_ORV_PERSONNALISATIONCURSUS"), true, {"IDENTRESSOURCECURSUS", "IDENTAPPORTCURSUS"});
    return true;
}

void TNetPersonnalisationCursus::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                                        const TypeNetPersonnalisationCursus& ANet)
{
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(ANet.Ident);
    AChamps.GetChamp(QStringLiteral("IDENTRESSOURCECURSUS"))->SetValeur(ANet.IdentRessourceCursus);
    AChamps.GetChamp(QStringLiteral("IDENTAPPORTCURSUS"))->SetValeur(ANet.IdentApportCursus);
}

// Depends on two other tables, the cursus of the classes and the contributions; both have to be in
// memory first for the idents to be found.
IPtr<IErreur> TNetPersonnalisationCursus::DeserialiserArticle(const TypeNetPersonnalisationCursus& ANet,
                                                              TypePersonnalisationCursus& AXi,
                                                              TypeNetCommande)
{
    IPtr<IErreur> erreur;
    AXi.Ident = ANet.Ident;
    AXi.NoRessourceCursus =
        IdentEnNumero(BaseXi()->DonnerTable<TXiRessourceCursus>(), ANet.IdentRessourceCursus, true, erreur);
    AXi.NoApportCursus = IdentEnNumero(BaseXi()->DonnerTable<TXiApportCursus>(), ANet.IdentApportCursus, true, erreur);
    // Either number at 0 is enough to set the article aside, because the record holds nothing but
    // this link.
    AbandonnerSansReference({AXi.NoRessourceCursus, AXi.NoApportCursus}, erreur);
    return erreur;
}

// Both references are passed as required; unlike the course type of a contribution, neither has a
// value standing for none.
IPtr<IErreur> TNetPersonnalisationCursus::SerialiserArticle(const TypePersonnalisationCursus& AXi,
                                                            TypeNetPersonnalisationCursus& ANet,
                                                            uint32_t, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    ANet.Ident = AXi.Ident;
    ANet.IdentRessourceCursus =
        NumeroEnIdent(BaseXi()->DonnerTable<TXiRessourceCursus>(), AXi.NoRessourceCursus, true, erreur);
    ANet.IdentApportCursus = NumeroEnIdent(BaseXi()->DonnerTable<TXiApportCursus>(), AXi.NoApportCursus, true, erreur);
    return erreur;
}

// ---------------------------------------------------------------------------------------------
// Registrations

TypeEnregistrementNetXi EnregistrementMatiereCursus()
{
    // The base's version picks the factory: a base in 8.0.3 is read by the class for the layout
    // before 8.0.5, one in 8.0.5 or later by the current class.
    return {QStringLiteral("MATIERECURSUS"),
            QStringLiteral(".MCU"),
            false,
            MetaClasseDe<TXiMatiereCursus>(),
            {8, 0, 0, 0},
            {{8, 0, 5, &FabriqueNetXi<TNetMatiereCursusAvant8_0_5>}},
            &FabriqueNetXi<TNetMatiereCursus>,
            nullptr};
}

TypeEnregistrementNetXi EnregistrementLibelleMatiereCursus()
{
    // Changes layout at the same version as the subjects of cursus, since the credits became
    // floating-point in both.
    return {QStringLiteral("LIBELLEMATIERECURSUS"),
            QStringLiteral(".LMC"),
            false,
            MetaClasseDe<TXiLibelleMatiereCursus>(),
            {8, 0, 0, 0},
            {{8, 0, 5, &FabriqueNetXi<TNetLibelleMatiereCursusAvant8_0_5>}},
            &FabriqueNetXi<TNetLibelleMatiereCursus>,
            nullptr};
}

TypeEnregistrementNetXi EnregistrementApportCursus()
{
    // The list of former layouts is empty: the record has kept one form since 8.0.0. A change of
    // layout would need an entry here for the old one.
    return {QStringLiteral("APPORTCURSUS"), QStringLiteral(".APC"), false, MetaClasseDe<TXiApportCursus>(),
            {8, 0, 0, 0}, {}, &FabriqueNetXi<TNetApportCursus>, nullptr};
}

TypeEnregistrementNetXi EnregistrementPersonnalisationCursus()
{
    // One layout since 8.0.0 here too, so the current factory serves every version that has the
    // table.
    return {QStringLiteral("PERSONNALISATIONCURSUS"), QStringLiteral(".PCU"), false,
            MetaClasseDe<TXiPersonnalisationCursus>(), {8, 0, 0, 0}, {},
            &FabriqueNetXi<TNetPersonnalisationCursus>, nullptr};
}

// The meta-classes of the classes of NetMatiereCursus.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetMatiereCursus, TNetRelationCursusType)
ORV_META_CLASSE_DEFINIE(TNetMatiereCursusAvant8_0_5, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetLibelleMatiereCursus, TNetXiOVType)
ORV_META_CLASSE_DEFINIE(TNetLibelleMatiereCursusAvant8_0_5, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetApportCursus, TNetRelationCursusType)
ORV_META_CLASSE_DEFINIE(TNetPersonnalisationCursus, TNetRelationCursusType)

} // namespace orv
