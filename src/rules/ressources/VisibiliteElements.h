#pragma once
// TVisibiliteElements: the connected user's visibility of the students, the subjects or the
// cursus of the loaded base, one record per item keyed by its ident (so that it survives a
// renumbering), kept in the user's settings file and not in the base. With data filtering on,
// an item passes only when its record says visible (no record: hidden); with it off every
// item passes.
//
// The initial visibility of an item follows its owner through the users layer's owner rule
// (TPreferencesVisibilite::PreferenceDuProprietaire): no owner, or one gone from the users
// base, is visible.
//
// Stored form: the number of records (Cardinal), the record size (Cardinal, 8), then per
// record in ascending ident order the ident (Cardinal) and the flag (Boolean), through the
// settings' formatter. Students and subjects also read an older raw form: the same two
// Cardinals then 8 bytes per record (ident, flag, three filler bytes).
//
// A block is checked before it is read: a count that promises more records than the bytes
// left, or a record size other than 8, makes the reader answer false, and the stream is left
// at the end of the block when that end lies in the stream (so the sections after it still
// read right), else at the end of the stream.
//
//   TVisibiliteElements eleves(base, TypeElementVisible::Eleve, preferences, [&] { return filtrage; });
//   eleves.Reconstruire();
//   if (eleves.EstVisibleSelonFiltrage(numero)) ...
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace orv {

class TBaseXiOV;
class TPreferencesVisibilite;
class TStream;
struct IFormatter;

enum class TypeElementVisible : uint8_t { Eleve, Matiere, Cursus };

class TVisibiliteElements
{
public:
    static constexpr uint32_t TailleEnregistrement = 8;

    TVisibiliteElements(TBaseXiOV& ABase, TypeElementVisible AGenre, const TPreferencesVisibilite& APreferences,
                        std::function<bool()> AFiltrageActif);

    TypeElementVisible Genre() const { return FGenre; }
    // While the base is loading no record is made from owners (they come from the file).
    void DefinirEnChargement(bool AValeur) { FEnChargement = AValeur; }

    // False when the item does not exist or already has a record.
    bool CreerVisibilite(uint32_t ANumero, bool AEstVisible);
    // The owner rule; true while loading (nothing made) and when the record was made or kept.
    bool InitialiserVisibilite(uint32_t ANumero);
    // Empties the table, then the owner rule for every item in the table's order.
    void Reconstruire();
    // False when the item has no record.
    bool ModifierVisibilite(uint32_t ANumero, bool AEstVisible);
    void ModifierVisibiliteTous(bool AEstVisible);
    void ModifierVisibiliteSelection(const std::vector<uint32_t>& ANumeros, bool AEstVisible);
    // The records of the items whose owner is that user of the users base.
    void ModifierVisibiliteDuProprietaire(uint32_t AUtilisateur, bool AEstVisible);
    // The records of the items owned by another user than the connected one, whose group for
    // the current server profile bears that name (exactly).
    void ModifierVisibiliteDuGroupe(const QString& ANomGroupe, bool AEstVisible);
    // False when the item has no record.
    bool SupprimerVisibilite(uint32_t ANumero);
    bool ExisteVisibilite(uint32_t ANumero) const;
    // False when the item or its record does not exist.
    bool EstVisible(uint32_t ANumero) const;
    bool EstVisibleSelonFiltrage(uint32_t ANumero) const;
    // Students only: the student's EstVisualisable becomes its record's EstVisible when
    // AFiltrage is set, else true, written back to the in-memory student table (no service
    // call; nothing written when it does not change). False for another kind or a missing
    // student.
    bool SynchroniserEstVisualisable(uint32_t ANumero, bool AFiltrage) const;
    bool SelectionContient(const std::vector<uint32_t>& ANumeros, bool AVisible) const;
    // Whether an item of the base is hidden (subjects and cursus: never while their table holds
    // only its empty article).
    bool ExisteInvisible() const;

    void Ecrire(IFormatter* AFormatter) const;
    bool Lire(IFormatter* AFormatter);
    // The older raw form (students and subjects; false for cursus, nothing read).
    bool LireAncien(TStream* AStream);

    // ident → visible, in ident order.
    const std::map<uint32_t, bool>& Enregistrements() const { return FTable; }
    void Vider() { FTable.clear(); }

private:
    uint32_t Ident(uint32_t ANumero) const;
    uint32_t Numero(uint32_t AIdent) const;
    uint32_t ProprietaireOriginal(uint32_t ANumero) const;
    // Subjects and cursus follow an owner only while he is in the users base.
    bool ProprietaireRetenu(uint32_t AProprietaire) const;
    std::vector<uint32_t> Numeros() const;
    void AjouterLu(uint32_t AIdent, bool AEstVisible);

    TBaseXiOV& FBase;
    TypeElementVisible FGenre;
    const TPreferencesVisibilite& FPreferences;
    std::function<bool()> FFiltrageActif;
    bool FEnChargement = false;
    std::map<uint32_t, bool> FTable;
};

} // namespace orv
