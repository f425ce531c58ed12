#pragma once
// THoteEcranProgramme<IMondeX>: the host's part of a program world (IHoteEcran), answered once:
// the base and user's settings handed in, the session's access (read only when the connection
// may only consult), the beep, the skinned boxes (a confirmation answers yes at once when the
// user chose not to be asked), the in-place input over a cell, the refresh of the main window's
// current display and the user's settings of each kind of list. The world derives from it and writes only what its screen alone
// needs; a world whose screen asks otherwise overrides the member.
//
//   class TMondeListeCursusProgramme : public THoteEcranProgramme<IMondeListeCursus> { ... };
//   TMondeListeCursusProgramme(TBaseXiOV& B, TParametresUtilisateur& P) : THoteEcranProgramme(B, P) ...
//
// A world made for the program's life (a page of the settings window) is handed where the open
// base is read (TSourceBase, e.g. the application's families): Base() answers the base open at
// each call and raises between bases; BaseOuverte() answers null there.
//
// With AVirtuel the world is a virtual base of the program world, for a world that a wider one
// (IMondeElevesDePromotions : virtual IMondeFicheListeEtudiants) extends and one program world
// answers both.
//
// Threads: the user-interface thread only.

#include "screens/hote/HoteEcran.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <utility>

namespace orv {

class TParametresUtilisateur;

// Where a world made for the program's life reads the open base: null between bases.
using TSourceBase = std::function<TBaseXiOV*()>;

// What the template's members call, made once (no code per world).
namespace hote {
TypeAcces AccesSession();
// Raised by Base() of a world that follows the open base when none is open.
[[noreturn]] void AucuneBaseOuverte();
void Bip();
void Message(const QString& AMessage, const QString& ATitre);
// Without the user's settings (null) the question is always asked.
bool Confirmer(const TParametresUtilisateur* AParametres, const QString& AQuestion);
bool SaisirTexte(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow, int32_t ALongueurMax, bool AObligatoire,
                 TypeToucheDeValidation& AToucheFinale, QString& ATexte);
void RafraichirAffichageCourant(bool AAvecListePrimaire);
// The user's list settings; without them (null) nothing is kept and the list shows no cumulation.
bool CumulListe(const TParametresUtilisateur* AParametres, TypeGenreFamilles AGenre);
void DefinirCumulListe(TParametresUtilisateur* AParametres, TypeGenreFamilles AGenre, bool ACumul);
uint32_t FamilleCumulListe(const TParametresUtilisateur* AParametres, TypeGenreFamilles AGenre);
void DefinirFamilleCumulListe(TParametresUtilisateur* AParametres, TypeGenreFamilles AGenre, uint32_t AIdent);
uint32_t RangFamilleListe(const TParametresUtilisateur* AParametres, TypeGenreFamilles AGenre);
} // namespace hote

namespace hote {
template <class TMonde, bool AVirtuel>
struct TBaseMonde : TMonde
{
};
template <class TMonde>
struct TBaseMonde<TMonde, true> : virtual TMonde
{
};
} // namespace hote

template <class TMonde = IHoteEcran, bool AVirtuel = false>
class THoteEcranProgramme : public hote::TBaseMonde<TMonde, AVirtuel>
{
public:
    using TMonde::SaisirTexte;
    TBaseXiOV& Base() override
    {
        TBaseXiOV* base = BaseOuverte();
        if (!base)
            hote::AucuneBaseOuverte();
        return *base;
    }
    TypeAcces Acces() override { return hote::AccesSession(); }
    void Bip() override { hote::Bip(); }
    void Message(const QString& AMessage, const QString& ATitre) override { hote::Message(AMessage, ATitre); }
    bool Confirmer(const QString& AQuestion) override { return hote::Confirmer(FHoteParametres, AQuestion); }
    bool SaisirTexte(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow, int32_t ALongueurMax, bool AObligatoire,
                     TypeToucheDeValidation& AToucheFinale, QString& ATexte) override
    {
        return hote::SaisirTexte(AListe, ACol, ARow, ALongueurMax, AObligatoire, AToucheFinale, ATexte);
    }
    void RafraichirAffichageCourant(bool AAvecListePrimaire) override { hote::RafraichirAffichageCourant(AAvecListePrimaire); }
    bool CumulListe(TypeGenreFamilles AGenre) override { return hote::CumulListe(FHoteParametres, AGenre); }
    void DefinirCumulListe(TypeGenreFamilles AGenre, bool ACumul) override
    {
        hote::DefinirCumulListe(FHoteParametres, AGenre, ACumul);
    }
    uint32_t FamilleCumulListe(TypeGenreFamilles AGenre) override { return hote::FamilleCumulListe(FHoteParametres, AGenre); }
    void DefinirFamilleCumulListe(TypeGenreFamilles AGenre, uint32_t AIdent) override
    {
        hote::DefinirFamilleCumulListe(FHoteParametres, AGenre, AIdent);
    }
    uint32_t RangFamilleListe(TypeGenreFamilles AGenre) override { return hote::RangFamilleListe(FHoteParametres, AGenre); }

protected:
    // Both outlive the world.
    THoteEcranProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres)
        : FHoteBase(&ABase), FHoteParametres(&AParametres)
    {
    }
    // A world made without the user's settings (a dialog of the open base, a page of the
    // settings window): its questions are always asked.
    explicit THoteEcranProgramme(TBaseXiOV& ABase) : FHoteBase(&ABase) {}
    // A world made for the program's life, following the base ASource answers; its questions are
    // always asked.
    explicit THoteEcranProgramme(TSourceBase ASource) : FHoteSource(std::move(ASource)) {}

    // The base open now: the one handed in, or the source's (null between bases).
    TBaseXiOV* BaseOuverte() const { return FHoteSource ? FHoteSource() : FHoteBase; }

private:
    TBaseXiOV* FHoteBase = nullptr;
    TSourceBase FHoteSource;
    TParametresUtilisateur* FHoteParametres = nullptr;
};

} // namespace orv
