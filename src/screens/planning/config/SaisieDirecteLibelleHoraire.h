#pragma once
// Typing an hour label straight into a grid's row title: a double click on an hour title opens
// the in-place time editor over it; a valid time ("08h30") or an empty one is stored through the
// hour-label service of the open base and the title then shows what the base holds; any other
// text is refused with an alert and nothing changes.
//
//   TContexteSaisieLibelleHoraire ctx{&base.ParametresLibelleHeure(), service};
//   TSaisieDirecteLibelleHoraireSurGrille::Brancher(grille, ctx, infosTitres, ecrireTitre);
//
// Threads: the user-interface thread only.

#include "domain/temps/SemaineEtPlace.h"

#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QWidget;

namespace orv {

class TCustomGrille;
class TParametresLibelleHeure;
struct IServiceLibelleHeure;

// The information of an hour title among a grid's row titles: which place boundary it labels.
class TInfosLibelleHoraire
{
public:
    TInfosLibelleHoraire(TypePositionPlage APositionPlage, uint32_t APlace)
        : FPositionPlage(APositionPlage), FPlace(APlace)
    {
    }
    TypePositionPlage PositionPlage() const { return FPositionPlage; }
    uint32_t Place() const { return FPlace; }

private:
    TypePositionPlage FPositionPlage;
    uint32_t FPlace;
};

// The in-place time editor: over ARect of AProprietaire, the text to edit in and out; true when
// the user validates.
using TEditeurHeureEnPlace = std::function<bool(QWidget* AProprietaire, const QRect& ARect, QChar AMarque, QString& ATexte)>;

struct TContexteSaisieLibelleHoraire
{
    // The base's hour labels, read before and after the change.
    const TParametresLibelleHeure* Libelles = nullptr;
    // The open base's hour-label service; none refuses every change.
    IServiceLibelleHeure* Service = nullptr;
    // The program's in-place time editor when empty.
    TEditeurHeureEnPlace Editeur;
};

class TSaisieDirecteLibelleHoraireSurGrille
{
public:
    // The smallest height of the editor.
    static constexpr int HauteurMinimaleEditeur = 12;

    // ATexte: the label to show afterwards; ARedessiner: the title must be redrawn.
    static void OnTitreLigneDblClickOnLibelleHoraire(const TContexteSaisieLibelleHoraire& AContexte,
                                                     QWidget* ASender, const QRect& ARect, QString& ATexte,
                                                     bool& ARedessiner, const TInfosLibelleHoraire& AInfos);
    // The label's rectangle made at least 12 pixels high, as much above as below.
    static QRect RectangleEditeur(const QRect& ALibelle);

    // Plugs the entry into the grid's row-title double click: row title n (from 1) labels
    // AInfos[n - 1] (a title beyond them, or without information, is not an hour title);
    // AEcrireTitre receives the new text of a title to redraw.
    static void Brancher(TCustomGrille& AGrille, TContexteSaisieLibelleHoraire AContexte,
                         std::vector<const TInfosLibelleHoraire*> AInfos,
                         std::function<void(int AIndice, const QString& ATexte)> AEcrireTitre);
};

} // namespace orv
