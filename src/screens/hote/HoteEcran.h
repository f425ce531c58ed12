#pragma once
// IHoteEcran: what every screen asks of the program whatever it shows: the open base, the
// session's access to it, the beep, the alert and confirmation boxes, the in-place input over a
// list cell, the refresh of the current display and the user's settings of each kind of list
// (its display by cumulation, the family it cumulates by, the rank of its current family) and the
// eye a list shows of the user's data filter. A screen's world (IMonde...) derives from it
// and declares only what its own screen needs, so that each service is declared once here,
// answered once by the program (THoteEcranProgramme, app/mondes/hote) and once by the tests'
// fake (THoteEcranEssai, screens/testing).
//
//   struct IMondeListeCursus : IHoteEcran { ... what the cursus list alone needs ... };
//   struct IMondeListeDemandes : virtual IHoteEcran { ... };   // one program world answers it
//                                                              // with another world (one host)
//   if (FMonde.Acces() != TypeAcces::Modification) { FMonde.Bip(); return; }
//
// Threads: the user-interface thread only.

#include "business/relations/AccesUtilisateur.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>

namespace orv {

class TBaseXiOV;
class TBoutonOeil;
class TOzMCustomAbstractList;
class TSXSkinListe;
enum class TypeGenreFamilles : uint8_t;
enum class TypeToucheDeValidation : uint8_t;

struct IHoteEcran
{
    virtual ~IHoteEcran() = default;

    // The base the screen shows (open while the screen exists).
    virtual TBaseXiOV& Base() = 0;
    // The session's access to that base: read only under Consultation.
    virtual TypeAcces Acces() = 0;
    // The screen only shows (by default, the session's access is Consultation).
    virtual bool Consultation() { return Acces() == TypeAcces::Consultation; }

    virtual void Bip() = 0;
    // A message box with one OK button (ATitre may be empty).
    virtual void Message(const QString& AMessage, const QString& ATitre) = 0;
    // A yes/no question; true on yes, or at once when the user chose not to be asked.
    virtual bool Confirmer(const QString& AQuestion) = 0;

    // The in-place text input over a cell, the text selected on entry; true when validated, with
    // the key that ended it. ALongueurMax 0: 255 characters; AObligatoire: an empty text is not
    // validated.
    virtual bool SaisirTexte(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow, int32_t ALongueurMax,
                             bool AObligatoire, TypeToucheDeValidation& AToucheFinale, QString& ATexte) = 0;
    bool SaisirTexte(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow, int32_t ALongueurMax,
                     TypeToucheDeValidation& AToucheFinale, QString& ATexte)
    {
        return SaisirTexte(AListe, ACol, ARow, ALongueurMax, false, AToucheFinale, ATexte);
    }

    // The current display shown again after a change, its primary list first when asked.
    virtual void RafraichirAffichageCourant(bool AAvecListePrimaire) = 0;

    // ---- the user's settings of a kind of list, named by its kind of families
    // The list shows its rows under their families (cumulation), by the family of that ident.
    virtual bool CumulListe(TypeGenreFamilles AGenre) = 0;
    virtual void DefinirCumulListe(TypeGenreFamilles AGenre, bool ACumul) = 0;
    virtual uint32_t FamilleCumulListe(TypeGenreFamilles AGenre) = 0;
    virtual void DefinirFamilleCumulListe(TypeGenreFamilles AGenre, uint32_t AIdent) = 0;
    // The rank of the list's current family.
    virtual uint32_t RangFamilleListe(TypeGenreFamilles AGenre) = 0;

    // The eye of a list screen, put in AOeil: in the list's bottom bar, it shows whether the
    // user's data filter ("FiltrageDonnees") is on, follows its changes, and opens the display
    // preferences when clicked; AAffichage is the display kind whose colours the greyed eye takes.
    // Every list screen asks here, so that the eye is made in one place. By default (a world
    // without the user's settings, the tests' fakes) AOeil is left empty: no eye.
    virtual void CreerBoutonOeilListe(Possede<TBoutonOeil>& /*AOeil*/, TSXSkinListe& /*AListe*/, int32_t /*AAffichage*/) {}
};

// A list's world reads its kind's settings from the host under the list's own names:
//
//   struct IMondeListeSalle : IHoteEcran, TParametresListeHote<IMondeListeSalle, TypeGenreFamilles::GF_Salles> {...};
//   if (FMonde.AffichageParCumul()) ...
template <class TMonde, TypeGenreFamilles AGenre>
struct TParametresListeHote
{
    bool AffichageParCumul() { return Hote().CumulListe(AGenre); }
    void DefinirAffichageParCumul(bool AValeur) { Hote().DefinirCumulListe(AGenre, AValeur); }
    uint32_t IdentFamillePourCumul() { return Hote().FamilleCumulListe(AGenre); }
    void DefinirIdentFamillePourCumul(uint32_t AIdent) { Hote().DefinirFamilleCumulListe(AGenre, AIdent); }
    uint32_t RangFamilleCourante() { return Hote().RangFamilleListe(AGenre); }

private:
    IHoteEcran& Hote() { return static_cast<TMonde&>(*this); }
};

} // namespace orv
