/*
 * Converts article numbers to idents when a parameter is written and back to local numbers when it
 * is read, using tables the serialisers point to but do not own. With a genre, the order of calls
 * matters: LierParametres finds the genre parameter, CreerConteneur shares its holder,
 * LireAutresParametresSurPile fills that holder from the frame, and only then can
 * ConteneurVersFormateur choose a table. The serialisers themselves travel as table names, which
 * the reader looks up in its formatter's context, so that context must be set before
 * DeserialiserTout.
 */
#include "data/proxies/SerialisateurNumeroArticle.h"

#include "core/objet/MetaInfo.h"
#include "core/serialisation/ContexteSerialisation.h"
#include "core/serialisation/Formatter.h"
#include "data/xi/XiClientServeur.h"
#include "platform/rtl/Possede.h"

namespace orv {

namespace {

// The table of that name among the objects the reader's context knows; none when unknown.
TXiClientServeur_* TableConnue(IFormatter* AFormatter, const QString& ANom)
{
    if (ANom.isEmpty())
        return nullptr;
    const IPtr<IContexteSerialisation> contexte = AFormatter->GetContexte();
    // An object known under that name but of another class also gives none, through the
    // dynamic_cast.
    return contexte ? dynamic_cast<TXiClientServeur_*>(contexte->GetObjetConnu(ANom)) : nullptr;
}

// No table gives an empty name, which TableConnue turns back into no table without asking the
// context.
QString NomTable(const TXiClientServeur_* ATable)
{
    return ATable ? ATable->NomDonnees() : QString();
}

} // namespace

// --- one table ----------------------------------------------------------------------------------

void TSerialisateurNumeroArticle::ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool)
{
    // If article number 12 has ident 900 here, 900 is written; a reader whose copy holds ident 900
    // under number 15 gets 15.
    AFormatter->WriteCardinal(FXiClientServeur->NumeroEnIdentEx(AConteneur->Valeur<uint32_t>()));
}

void TSerialisateurNumeroArticle::FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool)
{
    uint32_t ident = 0;
    AFormatter->ReadCardinal(ident);
    // An ident missing from the reader's table makes the conversion throw, and the holder then
    // keeps its earlier value.
    AConteneur->Valeur<uint32_t>() = FXiClientServeur->IdentEnNumeroEx(ident);
}

void TSerialisateurNumeroArticle::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation)
{
    AFormatter->WriteString(NomTable(FXiClientServeur));
}

void TSerialisateurNumeroArticle::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation)
{
    QString nom;
    AFormatter->ReadString(nom);
    FXiClientServeur = TableConnue(AFormatter, nom);
}

void TSerialisateurNumeroArticle::TracerInfoInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    TSerialisateurParametre::TracerInfoInvocation(AFormatter, AFormat);
    EcrireBlocTexte(AFormatter, QStringLiteral("NomTable"), NomTable(FXiClientServeur));
}

// --- number and genre ---------------------------------------------------------------------------

TXiClientServeur_* TSerialisateurNumeroEtGenreArticle::TableDuGenre(uint8_t AGenre) const
{
    // With two tables, genre 5 is out of range and gives none, just like a genre whose entry is
    // null. Callers then leave the number unconverted.
    return AGenre < FTables.size() ? FTables[AGenre] : nullptr;
}

void TSerialisateurNumeroEtGenreArticle::LierParametres(TInfosParametresParNomComplet& ADictionnaire)
{
    // Stays null when no parameter has that full name. The pointer is into the parameter list
    // being linked, so linking must be done again if that list is replaced.
    FInfoParametreGenre = ADictionnaire.value(FNomCompletParametreGenre, nullptr);
}

Possede<TConteneurParametre> TSerialisateurNumeroEtGenreArticle::CreerConteneur(TGestionnaireConteneurs& AGestionnaire,
                                                                                       const QString& ANom)
{
    // The other methods cast the holder to this class without a check, so this serialiser must be
    // given holders of this type.
    auto c = FairePossede<TConteneurNumeroEtGenreArticle>(ANom, this);
    // The genre's holder is the genre parameter's own, so the two see the same value.
    if (FInfoParametreGenre)
        c->ConteneurGenreArticle = AGestionnaire.GetOrCreate(FInfoParametreGenre);
    return c;
}

// Brings the genre from the frame into the shared holder ahead of the number's writing, so the
// result does not depend on which of the two parameters comes first in the list. A genre that is
// not an incoming parameter is not read from the frame.
void TSerialisateurNumeroEtGenreArticle::LireAutresParametresSurPile(void* APile, int32_t ATaillePile,
                                                                    TConteneurParametre* AConteneur)
{
    auto* c = static_cast<TConteneurNumeroEtGenreArticle*>(AConteneur);
    if (!FInfoParametreGenre || !c->ConteneurGenreArticle ||
        !FInfoParametreGenre->FModes.Contient(TypeModeParametre::mpEntrant))
        return;
    FInfoParametreGenre->CopierMemoireEx(FInfoParametreGenre->GetAdresseValeurSurPile(APile, ATaillePile),
                                         c->ConteneurGenreArticle->FAdresseValeur, true);
}

void TSerialisateurNumeroEtGenreArticle::ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                                               bool)
{
    auto* c = static_cast<TConteneurNumeroEtGenreArticle*>(AConteneur);
    // Without a genre holder the genre counts as 0, so the table at index 0, if there is one,
    // converts the number.
    const uint8_t genre = c->ConteneurGenreArticle ? c->ConteneurGenreArticle->Valeur<uint8_t>() : 0;
    const uint32_t numero = c->Valeur<uint32_t>();
    // The genre goes first because the reader needs it to choose the table. With tables {rooms,
    // none}, genre 0 is followed by the room's ident, while genre 1 and number 4242 are written as
    // 1 then 4242.
    AFormatter->WriteByte(genre);
    const TXiClientServeur_* table = TableDuGenre(genre);
    AFormatter->WriteCardinal(table ? table->NumeroEnIdentEx(numero) : numero);
}

void TSerialisateurNumeroEtGenreArticle::FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                                               bool)
{
    auto* c = static_cast<TConteneurNumeroEtGenreArticle*>(AConteneur);
    uint8_t genre = 0;
    uint32_t valeur = 0;
    AFormatter->ReadByte(genre);
    AFormatter->ReadCardinal(valeur);
    // The table is chosen by the genre byte just read, not by the genre's holder, which may not be
    // filled yet. That byte is not copied into the holder.
    const TXiClientServeur_* table = TableDuGenre(genre);
    c->Valeur<uint32_t>() = table ? table->IdentEnNumeroEx(valeur) : valeur;
}

void TSerialisateurNumeroEtGenreArticle::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation)
{
    AFormatter->WriteString(FNomCompletParametreGenre);
    AFormatter->WriteInteger(int32_t(FTables.size()));
    // A missing table is written as an empty name rather than skipped, because a table's position
    // is its genre value.
    for (const TXiClientServeur_* t : FTables)
        AFormatter->WriteString(NomTable(t));
}

// Restores the name of the genre parameter but not the link to it: LierParametres must follow
// before holders are created. A negative count gives no tables.
void TSerialisateurNumeroEtGenreArticle::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation)
{
    AFormatter->ReadString(FNomCompletParametreGenre);
    int32_t nombre = 0;
    AFormatter->ReadInteger(nombre);
    FTables.clear();
    // A count from outside: at most one table per byte value of the genre.
    for (int32_t i = 0; i < nombre && i < 256; ++i) {
        QString nom;
        AFormatter->ReadString(nom);
        // Added even when no table is found, so that later ones keep their index: if the second of
        // three names is unknown, the third table still serves genre 2.
        FTables.push_back(TableConnue(AFormatter, nom));
    }
}

void TSerialisateurNumeroEtGenreArticle::TracerInfoInvocation(IFormatter* AFormatter,
                                                             TypeClasseFormatSerialisation AFormat)
{
    TSerialisateurParametre::TracerInfoInvocation(AFormatter, AFormat);
    // Shows the parameter's own name once linked, and the full name being looked for until then.
    EcrireBlocTexte(AFormatter, QStringLiteral("InfoParametreGenre"),
                    FInfoParametreGenre ? FInfoParametreGenre->FNom : FNomCompletParametreGenre);
    AFormatter->WriteStartingBlock(QStringLiteral("Tables"));
    // Missing tables are listed too, so the rank of a line in the trace is its genre value.
    for (const TXiClientServeur_* t : FTables)
        EcrireBlocTexte(AFormatter, QStringLiteral("Table"), t ? NomTable(t) : QStringLiteral("NIL"));
    AFormatter->WriteEndingBlock();
}

// Must run before any description that uses one of these classes is read back by name.
void InitialiserUnite_SerialisateurNumeroArticle()
{
    EnregistrerClasse<TSerialisateurParametreCardinal>();
    EnregistrerClasse<TSerialisateurNumeroArticle>();
    EnregistrerClasse<TSerialisateurNumeroEtGenreArticle>();
}

// The meta-classes of the classes of SerialisateurNumeroArticle.h, made here once.
ORV_META_CLASSE_DEFINIE(TSerialisateurParametreCardinal, TSerialisateurParametreRaw)
ORV_META_CLASSE_DEFINIE(TSerialisateurNumeroArticle, TSerialisateurParametreCardinal)
ORV_META_CLASSE_DEFINIE(TSerialisateurNumeroEtGenreArticle, TSerialisateurParametreCardinal)

} // namespace orv
