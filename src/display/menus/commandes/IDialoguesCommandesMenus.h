#pragma once
// The message box, the waiting boxes and the dialogs the menu commands open themselves. Texts are
// handed as translation keys; the program's implementation translates them.

#include "controls/socle/TypesBoiteMessage.h"
#include "display/menus/commandes/TypesCommandesMenus.h"

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

namespace orv {

// What the shared selection dialog offers.
enum class TypeChoixSelection : uint8_t { Ponderation, PonderationT2, Typologie, Site };

// The rooms chosen in the room selection dialog, each as often as asked, and its mode's "add".
struct TChoixSalles
{
    TListeRessourcesMenus Ressources;
    bool ModeAjout = false;
};

class IDialoguesCommandesMenus
{
public:
    virtual ~IDialoguesCommandesMenus() = default;

    // AToujours: shown even when the user turned confirmations off; otherwise a question counts
    // as Yes and an information as OK. ACleSuite: a text added after the translated key.
    virtual int32_t Message(const QString& ACle, const QString& ACleTitre, TOzMMsgDlgType AType,
                            TOzMMsgDlgButtons ABoutons, bool AToujours, const QString& ASuite = {}) = 0;
    // Runs the work behind the waiting box with an endless gauge.
    virtual void AvecPatience(const QString& ACle, const std::function<void()>& ATravail) = 0;
    // Calls APas for 0 to ANombre - 1 behind a waiting box with a progress figure; the user may
    // interrupt it, which ends the loop.
    virtual void AvecProgression(const QString& ACle, int32_t ANombre, const std::function<void(int32_t)>& APas) = 0;

    // The shared selection dialog: the article of the first selected row; nothing when closed
    // without validation or with no row selected. For the site, 0 is the row for no site.
    virtual std::optional<int32_t> ChoisirValeur(TypeChoixSelection AChoix, const QString& ACleTitre) = 0;
    virtual std::optional<TChoixSalles> ChoisirSalles() = 0;
    virtual std::optional<int32_t> ChoisirMatiere() = 0;
    virtual std::optional<int32_t> SaisirEffectif() = 0;
    // The numeric input window; APropose empty when nothing is proposed.
    virtual std::optional<int32_t> SaisirNombre(const QString& ACleTitre, const QString& ACleLibelle,
                                                std::optional<int32_t> APropose, int32_t AMaximum) = 0;
    virtual std::optional<QColor> ChoisirCouleur(const QColor& ADepart) = 0;

    virtual void AfficherAPropos() = 0;
    virtual void AfficherPagesHTML() = 0;
    virtual void AfficherApport(std::optional<TypeSaisieApport> AGenre) = 0;
    virtual void AfficherCursusParPeriode(const TListeRessourcesMenus& AClasses, int32_t ACalendrier) = 0;
};

} // namespace orv
