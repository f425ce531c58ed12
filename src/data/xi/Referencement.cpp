/*
 * Checks and searches references from one in-memory table to another, held in the records as a
 * 4-byte record number or ident. Going forward, EstValide finds the target table, turns an ident
 * into a number and refuses a missing or forbidden target. Going backward, ListeNumerosReferencant
 * writes the value sought into a temporary record and asks an index for the records equal to it.
 * The target table is either fixed or chosen by an ordinal field of the record. Target tables also
 * list the references aimed at them, and these lists are kept up through the target pointers, so
 * Desenregistrer has to run before OublierCible clears them.
 */
#include "data/xi/Referencement.h"

#include "data/xi/IndexXi.h"
#include "data/xi/Messages.h"
#include "data/xi/XiClientServeur.h"

#include <algorithm>
#include <cstring>

namespace orv {

namespace {

uint32_t LireCardinal(const void* AContenu, int32_t AOffset)
{
    uint32_t v;
    // Copying the bytes keeps the read valid even when the field's offset is not aligned for a
    // 4-byte integer.
    std::memcpy(&v, static_cast<const char*>(AContenu) + AOffset, sizeof(v));
    return v;
}

void EcrireCardinal(void* AContenu, int32_t AOffset, uint32_t AValeur)
{
    std::memcpy(static_cast<char*>(AContenu) + AOffset, &AValeur, sizeof(AValeur));
}

// An ordinal field of 1, 2 or 4 bytes (an enumeration).
uint32_t LireOrdinal(const void* AContenu, const TInfoChamp* AChamp)
{
    const char* p = static_cast<const char*>(AContenu) + AChamp->FOffset;
    switch (AChamp->FSize) {
    case 2: {
        uint16_t v;
        std::memcpy(&v, p, 2);
        return v;
    }
    case 4:
        return LireCardinal(AContenu, AChamp->FOffset);
    default:
        // Every size other than 2 and 4 is read as one byte. The unsigned cast keeps 200 as 200;
        // where char is signed, widening it directly would give 4294967240.
        return static_cast<uint8_t>(*p);
    }
}

// Follows the same sizes as LireOrdinal, so that a value written here reads back the same. A value
// too wide for the field loses its high bits: 256 in one byte becomes 0.
void EcrireOrdinal(void* AContenu, const TInfoChamp* AChamp, uint32_t AValeur)
{
    char* p = static_cast<char*>(AContenu) + AChamp->FOffset;
    switch (AChamp->FSize) {
    case 2: {
        const uint16_t v = static_cast<uint16_t>(AValeur);
        std::memcpy(p, &v, 2);
        break;
    }
    case 4:
        EcrireCardinal(AContenu, AChamp->FOffset, AValeur);
        break;
    default:
        *p = static_cast<char>(static_cast<uint8_t>(AValeur));
        break;
    }
}

void RetirerDesInverses(TXiClientServeur_* ATable, TReferencement* AReference,
                        QList<TReferencement*>& AInverses)
{
    // removeAll does nothing when the reference is absent, so a second removal changes nothing.
    if (ATable)
        AInverses.removeAll(AReference);
}

} // namespace

// Keeps the numbers in the order given: 3 and 7 end the text with [3, 7], an empty list with [].
QString TReferencement::ToStringAvecNumeros(const std::vector<uint32_t>& ANumeros) const
{
    QStringList l;
    for (uint32_t n : ANumeros)
        l.append(QString::number(n));
    return ToString() + QLatin1Char('[') + l.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// ---------------------------------------------------------------------------------------------
// TImplReferencement

TImplReferencement::TImplReferencement(TXiClientServeur_* AOwner, TInfoChamp* AChamp, bool ANullAutorise,
                                       bool AParIdent)
    : TReferencement(AOwner, AChamp), FNullAutorise(ANullAutorise), FParIdent(AParIdent)
{
}

uint32_t TImplReferencement::Valeur(const void* AContenu) const
{
    return LireCardinal(AContenu, FChamp->FOffset);
}

bool TImplReferencement::EstValide(const void* AContenu) const
{
    TXiClientServeur_* cible = TableCible(AContenu);
    // With no table to aim at there is nothing to check: the value passes whatever it is, even
    // zero where nulls are refused.
    if (!cible)
        return true;
    const uint32_t v = Valeur(AContenu);
    // Zero stands for no reference, so it is settled before any lookup. Either this reference's
    // own flag or the owner's table-wide setting is enough to accept it.
    if (v == 0)
        return FNullAutorise || FOwner->AutoriserTousReferencementsNuls();
    uint32_t numero = v;
    // Past this step numero is a record number in both modes. If ident 50 belongs to record 7, the
    // forbidden list is searched for 7, not 50.
    if (FParIdent) {
        numero = cible->IdentEnNumero(v);
        if (numero == 0)
            return false;
    } else if (!cible->Existe(v)) {
        return false;
    }
    const std::vector<uint32_t>& interdites = ValeursInterdites(AContenu);
    return std::find(interdites.begin(), interdites.end(), numero) == interdites.end();
}

// AProc gets the value as stored, ident or number, and its result overwrites it in place without a
// validity check. The table passed to it can be null.
void TImplReferencement::Translater(void* AContenu, TProcTranslationReference AProc, void* AData) const
{
    EcrireCardinal(AContenu, FChamp->FOffset, AProc(AData, TableCible(AContenu), Valeur(AContenu)));
}

QString TImplReferencement::ToString() const
{
    QStringList drapeaux;
    if (FParIdent)
        drapeaux.append(QStringLiteral("par_ident"));
    if (FNullAutorise)
        drapeaux.append(QStringLiteral("null_ok"));
    const QString partieDrapeaux =
        drapeaux.isEmpty() ? QString() : QLatin1Char('(') + drapeaux.join(QStringLiteral(", ")) + QStringLiteral(") ");
    return (FOwner ? FOwner->ClassType().Nom() : MsgNil) + QStringLiteral(" : ") + partieDrapeaux + FChamp->FNomChamp
           + QStringLiteral(" -> ") + TexteCible();
}

// Converts a target's record number into what referencing records store. False means there is no
// such value, and callers must stop there: a search for 0 would find the null references instead.
bool TImplReferencement::ValeurRecherchee(TXiClientServeur_* ACible, uint32_t ANumero, uint32_t& AValeur) const
{
    AValeur = FParIdent ? ACible->NumeroEnIdent(ANumero) : ANumero;
    return AValeur != 0;
}

// Adds to AListe without clearing it, so that several searches can build one list. An ASauf of 0
// leaves no record out.
void TImplReferencement::ListerEgaux(void* AMasque, uint32_t ASauf, std::vector<uint32_t>& AListe) const
{
    for (uint32_t n : FIndexDesReferencants->TrouverNumeros_(AMasque, FNbChamps))
        if (n != ASauf)
            AListe.push_back(n);
}

// ---------------------------------------------------------------------------------------------
// TReferencementSimple

TReferencementSimple::TReferencementSimple(TXiClientServeur_* AOwner, TInfoChamp* AChamp,
                                           TXiClientServeur_* ATableDest, bool ANullAutorise, bool AParIdent)
    : TImplReferencement(AOwner, AChamp, ANullAutorise, AParIdent), FTableDest(ATableDest)
{
}

bool TReferencementSimple::EstAutoReference() const
{
    return FTableDest == FOwner;
}

void TReferencementSimple::Enregistrer()
{
    if (FTableDest)
        FTableDest->FReferencementsInverses.append(this);
}

bool TReferencementSimple::MemeValeur(const void* AContenuA, const void* AContenuB) const
{
    return Valeur(AContenuA) == Valeur(AContenuB);
}

void TReferencementSimple::ListeNumerosReferencant(TXiClientServeur_* ACible, uint32_t ANumero,
                                                   std::vector<uint32_t>& AListe, bool AIgnorerAutoReference) const
{
    if (!ACible || ACible != FTableDest || !FIndexDesReferencants)
        return;
    uint32_t valeur = 0;
    if (!ValeurRecherchee(ACible, ANumero, valeur))
        return;
    // A record pointing to itself is skipped only when the target is the owner table; elsewhere
    // the same number belongs to a different record.
    const uint32_t sauf = AIgnorerAutoReference && ACible == FOwner ? ANumero : 0;
    TBufferTemporaireXi masque(FOwner);
    EcrireCardinal(masque.get(), FChamp->FOffset, valeur);
    ListerEgaux(masque.get(), sauf, AListe);
}

QString TReferencementSimple::TexteCible() const
{
    return FTableDest ? FTableDest->ClassType().Nom() : MsgNil;
}

void TReferencementSimple::Desenregistrer()
{
    if (FTableDest)
        RetirerDesInverses(FTableDest, this, FTableDest->FReferencementsInverses);
}

// Clears the pointer but leaves the table's inverse list alone.
void TReferencementSimple::OublierCible(TXiClientServeur_* ATable)
{
    if (FTableDest == ATable)
        FTableDest = nullptr;
}

void TReferencementSimple::Interdire(uint32_t AValeur)
{
    FValsInterdites.insert(FValsInterdites.begin(), AValeur);
}

// ---------------------------------------------------------------------------------------------
// TReferencementParGenre

TReferencementParGenre::TReferencementParGenre(TXiClientServeur_* AOwner, TInfoChamp* AChamp,
                                               TInfoChamp* AChampGenre,
                                               const std::vector<TXiClientServeur_*>& ATables,
                                               bool ANullAutorise, bool AParIdent)
    : TImplReferencement(AOwner, AChamp, ANullAutorise, AParIdent),
      FMaxValGenre(static_cast<int32_t>(ATables.size())), FChampGenre(AChampGenre),
      FTables(ATables), FValsInterdites(ATables.size())
{
}

uint32_t TReferencementParGenre::Genre(const void* AContenu) const
{
    return LireOrdinal(AContenu, FChampGenre);
}

TXiClientServeur_* TReferencementParGenre::TableCible(const void* AContenu) const
{
    const uint32_t g = Genre(AContenu);
    // The ordinal is a position in FTables: with three tables, 0 to 2 choose one, while 3 and
    // above give null, as an empty entry does. EstValide then accepts any value.
    return g < uint32_t(FMaxValGenre) ? FTables[g] : nullptr;
}

bool TReferencementParGenre::EstAutoReference() const
{
    return std::find(FTables.begin(), FTables.end(), FOwner) != FTables.end();
}

void TReferencementParGenre::Enregistrer()
{
    // One table may serve several genres but must list this reference once. If genres 0 and 2
    // share a table, the second meeting is skipped.
    std::vector<TXiClientServeur_*> faites;
    for (TXiClientServeur_* t : FTables) {
        if (!t || std::find(faites.begin(), faites.end(), t) != faites.end())
            continue;
        faites.push_back(t);
        t->FReferencementsInverses.append(this);
    }
}

// The value alone does not name a target: 5 under genre 1 and 5 under genre 2 count as different,
// even if both genres share a table.
bool TReferencementParGenre::MemeValeur(const void* AContenuA, const void* AContenuB) const
{
    return Genre(AContenuA) == Genre(AContenuB) && Valeur(AContenuA) == Valeur(AContenuB);
}

void TReferencementParGenre::ListeNumerosReferencant(TXiClientServeur_* ACible, uint32_t ANumero,
                                                     std::vector<uint32_t>& AListe,
                                                     bool AIgnorerAutoReference) const
{
    if (!ACible || !FIndexDesReferencants)
        return;
    uint32_t valeur = 0;
    if (!ValeurRecherchee(ACible, ANumero, valeur))
        return;
    const uint32_t sauf = AIgnorerAutoReference && ACible == FOwner ? ANumero : 0;
    // Each genre served by the target needs its own search, so the loop does not stop at the first
    // match. The results add up in AListe without overlap, since a record holds a single genre.
    for (int32_t g = 0; g < FMaxValGenre; ++g) {
        if (FTables[size_t(g)] != ACible)
            continue;
        TBufferTemporaireXi masque(FOwner);
        EcrireOrdinal(masque.get(), FChampGenre, uint32_t(g));
        EcrireCardinal(masque.get(), FChamp->FOffset, valeur);
        ListerEgaux(masque.get(), sauf, AListe);
    }
}

const std::vector<uint32_t>& TReferencementParGenre::ValeursInterdites(const void* AContenu) const
{
    // A reference is returned, so the empty list given for an out-of-range genre must outlive the
    // call.
    static const std::vector<uint32_t> aucune;
    const uint32_t g = Genre(AContenu);
    return g < FValsInterdites.size() ? FValsInterdites[g] : aucune;
}

QString TReferencementParGenre::TexteCible() const
{
    return MsgTableDuGenre + FChampGenre->FNomChamp;
}

void TReferencementParGenre::Desenregistrer()
{
    std::vector<TXiClientServeur_*> faites;
    for (TXiClientServeur_* t : FTables) {
        if (!t || std::find(faites.begin(), faites.end(), t) != faites.end())
            continue;
        faites.push_back(t);
        RetirerDesInverses(t, this, t->FReferencementsInverses);
    }
}

// Entries are set to null rather than erased, because erasing one would shift the following tables
// to other genres.
void TReferencementParGenre::OublierCible(TXiClientServeur_* ATable)
{
    for (TXiClientServeur_*& t : FTables)
        if (t == ATable)
            t = nullptr;
}

// Forbids the number under every genre. AValeur is a record number even for references by ident,
// as EstValide compares after conversion.
void TReferencementParGenre::Interdire(uint32_t AValeur)
{
    for (std::vector<uint32_t>& l : FValsInterdites)
        l.insert(l.begin(), AValeur);
}

void TReferencementParGenre::InterdireDuGenre(uint32_t AGenre, uint32_t AValeur)
{
    // A genre beyond the list is ignored without an error.
    if (AGenre < FValsInterdites.size())
        FValsInterdites[AGenre].insert(FValsInterdites[AGenre].begin(), AValeur);
}

} // namespace orv
