#pragma once
// The switches of one use of a selection box, the states of a check mark and the answers of a
// content to an edit.

#include <QString>

#include <cstdint>
#include <initializer_list>

namespace orv {

// The options of one run of a selection box; a set of these bits (bit number = value).
enum class TypeOptionSelec : uint8_t {
    cSelecModale,
    cSelecAutodetruire,
    cSelecAvecMultiSelection,
    cSelecAvecCheck,
    cSelecAvecBoutonNouveau,
    cSelecAvecLigneNouveau,
    cSelecCentrerParDefaut,
    cSelecSansSeparateurColonne,
    cSelecResterSurPerteFocus,
    cSelecSansParseur,
    cSelecEditableDoubleClic,
    cSelecEditableCrayon,
    cSelecSupprPoubelle,
    cSelecSupprAvecInfoFantome,
    cSelecSupprSansInfoFantome,
    cSelecResizeable,
    cSelecAvecHint,
    cSelecSansColorierSelection,
    cSelecAvecTri,
    cSelecPasValiderSiAucuneSelectionAvecCheck,
};
inline constexpr int NombreOptionsSelec = 20;

// A set of TypeOptionSelec.
class TOptionsSelec
{
public:
    constexpr TOptionsSelec() = default;
    constexpr TOptionsSelec(std::initializer_list<TypeOptionSelec> AOptions)
    {
        for (TypeOptionSelec o : AOptions)
            FBits |= Bit(o);
    }
    constexpr bool Contient(TypeOptionSelec AOption) const { return (FBits & Bit(AOption)) != 0; }
    constexpr TOptionsSelec& Ajouter(TypeOptionSelec AOption)
    {
        FBits |= Bit(AOption);
        return *this;
    }
    constexpr TOptionsSelec& Enlever(TypeOptionSelec AOption)
    {
        FBits &= ~Bit(AOption);
        return *this;
    }
    constexpr TOptionsSelec Avec(TypeOptionSelec AOption) const { return TOptionsSelec(*this).Ajouter(AOption); }
    constexpr TOptionsSelec Sans(TypeOptionSelec AOption) const { return TOptionsSelec(*this).Enlever(AOption); }
    constexpr uint32_t Bits() const { return FBits; }
    constexpr bool operator==(const TOptionsSelec&) const = default;

private:
    static constexpr uint32_t Bit(TypeOptionSelec AOption) { return 1u << uint32_t(AOption); }
    uint32_t FBits = 0;
};

// The option names between "[ " and " ]", separated by ", ".
QString StrOptions(TOptionsSelec AOptions);

enum class TypeEtatCoche : uint8_t { cEtatDecoche, cEtatCoche, cEtatMixte };
// How an edit was asked: a click on a cell, or the pencil button and F2.
enum class TypeModeEdition : uint8_t { tMENormal, tmECrayon };
// What a content did with an edit.
enum class TypeResultatEdition : uint8_t { cEditionAucune, cEditionReconstruire, cEditionInvalidate };

} // namespace orv
