#pragma once
// Fits a short styled content (course texts, label lines) into a rectangle of a canvas at the
// largest font size it can: items are wrapped into lines by their roles, lines kept clear of
// the corner inserts already drawn, and the whole centred. When no size down to the body
// font's minimum works, a footnote reference is written instead: "(n)" when a timetable grid
// printable takes the content as its footnote n, "..." otherwise.
//
//   TFormatteurContenu f(canevas, imprimable, inserts, rectCours);
//   f.AppliquerContenu(infos);

#include "platform/rtl/Possede.h"
#include "printing/grille/CoursImp.h"
#include "printing/grille/InfosCours.h"
#include "printing/plateforme/Rect.h"

#include <QPoint>

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

class TCachePolicesFormatteur;
class TCanevasImp;
class TImprimable;

enum class TypeAlignementHorizontal : uint8_t { tahCentre, tahGauche, tahDroite };

// A layout found: the font height in pixels (0: none) and where each item is written.
struct TypeSolutionFormatImp
{
    int32_t TaillePolice = 0;
    std::vector<QPoint> PosTextes;
};

class TFormatteurContenu
{
public:
    // How a layout attempt ended.
    enum TypeEtatDisposition : uint8_t { edResolu, edLargeur, edHauteur, edInserts };
    // Which items open a line (the first always does).
    using TypeDisposition = std::vector<uint8_t>;

    // ACache: the job's font measures; null takes the grid printable's, or one of its own.
    TFormatteurContenu(TCanevasImp& ACanvas, TImprimable& AImprimable, const TypeTaillesInsertsImp& AInserts,
                       const TRect& ARect, TCachePolicesFormatteur* ACache = nullptr);
    ~TFormatteurContenu();
    TFormatteurContenu(const TFormatteurContenu&) = delete;
    TFormatteurContenu& operator=(const TFormatteurContenu&) = delete;

    void SetAlignementHorizontal(TypeAlignementHorizontal AValeur) { FAlignementHorizontal = AValeur; }

    void AppliquerContenu(const TypeInfosCours& AInfos);

    // ---- the steps, open to tests
    TypeSolutionFormatImp ChercherSolution(const TypeInfosCours& AInfos, int32_t AMin);
    // Whether the reference was written.
    bool EcrireRenvoi(uint32_t ANumero);
    static TypeDisposition DispositionInitiale(const TypeInfosCours& AInfos);
    // One more line, or one less; false when no step is possible.
    static bool ScinderLigne(const TypeInfosCours& AInfos, TypeDisposition& ADisposition);
    static bool JoindreLignes(const TypeInfosCours& AInfos, TypeDisposition& ADisposition);
    // The given rectangle less the text margins.
    const TRect& RectUtile() const { return FRect; }

private:
    struct TResultatDisposition
    {
        TypeSolutionFormatImp Solution;
        TypeEtatDisposition Etat = edResolu;
        bool LargeurForcee = false;
        bool HauteurForcee = false;
    };
    struct TLimitesCoins;

    void EcrireSolution(const TypeInfosCours& AInfos, const TypeSolutionFormatImp& ASolution);
    TResultatDisposition Disposer(const TypeInfosCours& AInfos, const TypeDisposition& ADisposition, int32_t ATaille,
                                  int32_t AMin);
    void ChercherSolutionEnModifiantLignes(const TypeInfosCours& AInfos, const TypeDisposition& ADisposition,
                                           TypeSolutionFormatImp& ASolution, bool APlusDeLignes, int32_t AMin);
    QSize Mesurer(const QString& ATexte, int32_t ATaille, TFontStyles AStyle);
    int32_t TailleSouhaitee() const;

    TCanevasImp& FCanvas;
    TRect FRect;
    TypeTaillesInsertsImp FInserts;
    TImprimable& FImprimable;
    TypeAlignementHorizontal FAlignementHorizontal = TypeAlignementHorizontal::tahCentre;
    TCachePolicesFormatteur* FCache = nullptr;
    Possede<TCachePolicesFormatteur> FCachePropre;
};

} // namespace orv
