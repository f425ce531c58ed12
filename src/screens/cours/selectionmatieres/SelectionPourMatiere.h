#pragma once
// The rows of the check list of subjects under folding headings: one row per subject with its
// full (green) or partial (grey) check, the headings computed from the current sort (first
// letter of the name or of the code, or the sub-family in a family of subjects), and the order
// in which the list shows them.
//
//   Possede<TXiSelecPourMatiere> t = CreerSelectionPourMatiere();
//   t->AjouterMatiere(maths, true, false, true);       // the opener's rows
//   RecalculerRubriquesSelection(*t, base, tri);
//
// The opener owns the table for the time of one dialog. The sort chosen last (0 by code, -1 by
// name, a family's number) is state of the dialog's host, handed in as an int it keeps.
//
// Threads: the user-interface thread only.

#include "data/lignes/TableLignes.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace orv {

class TBaseXiOV;

struct TypeSelecPourMatiere
{
    uint32_t NoElement = 0; // the subject; 0 on a heading
    bool EstCocheVerte = false;
    bool EstCocheGris = false;
    bool AEteModifie = false;
    bool EstDeploye = false; // subject: its heading is unfolded; heading: always true
    bool EstExtrait = false;
    QString RangDuTri;       // the sort key, at most LongueurMaxRangDuTri characters
};

inline constexpr int32_t LongueurMaxRangDuTri = 255;
inline constexpr int32_t TriSelectionParCode = 0;
inline constexpr int32_t TriSelectionParNom = -1;

class TXiSelecPourMatiere : public Table<TypeSelecPourMatiere>
{
public:
    TXiSelecPourMatiere();

    // A subject row, folded, with a first key (its number) until the headings are computed.
    uint32_t AjouterMatiere(uint32_t ANoElement, bool AEstCocheVerte, bool AEstCocheGris, bool AEstExtrait);
    // The rows extracted and shown: the rows of the list, first in FIndexParEstExtrait_EstDeploye_RangDuTri.
    uint32_t NombreLignesAffichees() const;
    // The row at that line of the list (from 1); 0 when none.
    uint32_t NumeroDeLigne(uint32_t ALigne);
    // Every subject row folded.
    void PloyerTout();
    // A heading's subjects shown or hidden (those whose key it begins).
    void PloyerOuDeployerRubrique(uint32_t ANumeroRubrique);

    TIndexTable<TypeSelecPourMatiere>* FIndexParNoElement_RangDuTri;
    TIndexTable<TypeSelecPourMatiere>* FIndexParEstExtrait_RangDuTri;
    TIndexTable<TypeSelecPourMatiere>* FIndexParEstExtrait_EstDeploye_RangDuTri;
};

Possede<TXiSelecPourMatiere> CreerSelectionPourMatiere();

// The first character of a text as US-ASCII shows it: accents dropped (canonical decomposition
// without its combining marks), æ, œ and ß by their first letter, any other character outside
// US-ASCII as "?", a to z upper-cased; empty for an empty text.
QString PremierCaractereAscii(const QString& ATexte);

// Deletes every heading, computes again the key of every extracted subject row for the sort and
// adds one heading per distinct heading value.
void RecalculerRubriquesSelection(TXiSelecPourMatiere& ATable, TBaseXiOV& ABase, int32_t ATri);

} // namespace orv
