#pragma once
// Frames that screens design with their own controls (a combo box, check boxes, a filter) to
// stand beside the list of a selection box. Running the frame attaches it to the box for that
// run and detaches it afterwards, unless the box frees itself, which then takes the frame.
//
// TSXDecoSelecPack goes one step further: the frame answers for the box's content through an
// adapter that forwards every question to the frame's own operations, so that one class holds
// both the controls and the behaviour.

#include "controls/formes/SXSkinFrame.h"
#include "controls/selection/ContenuSelec.h"

namespace orv {

class TContenuSelecPack;

class TSXDecoSelec : public TSXSkinFrame
{
public:
    using TSXSkinFrame::TSXSkinFrame;
    ~TSXDecoSelec() override;

    // Runs the box with the frame beside its list (AAlign: Qt::AlignTop, AlignBottom, AlignLeft
    // or AlignRight); answers the box's result. With APropagerPolice the box takes the frame's
    // font. With cSelecAutodetruire the frame goes with the box.
    int32_t ExecuterDeco(TSXSelec* ASelec, TContenuSelec* AContenu, TOptionsSelec AOptions, bool APropagerPolice,
                         Qt::Alignment AAlign);

    // The box the frame is attached to while it runs, else none.
    TSXSelec* Selec() const { return FSelec; }
    TContenuSelec* ContenuSelec() const;
    // Refreshes the running box.
    void MettreAJour(bool AConserverSelection);

protected:
    // Called with the content just before the box runs.
    virtual void PreparerDeco(TContenuSelec*) {}

private:
    void Detacher();

    TSXSelec* FSelec = nullptr;
};

class TSXDecoSelecPack : public TSXDecoSelec
{
public:
    using TSXDecoSelec::TSXDecoSelec;
    ~TSXDecoSelecPack() override;

    // Runs the box on the frame's own adapter content (made on first use).
    int32_t ExecuterDeco(TSXSelec* ASelec, TOptionsSelec AOptions, bool APropagerPolice, Qt::Alignment AAlign);

    // The content operations the adapter forwards, with the same arguments.
    virtual bool ValiderSelection(TSXSelec* ASender, const TTableauEntiers& ASelectionPlus,
                                  const TTableauEntiers& ASelectionMoins) = 0;
    virtual bool RecalculerChoix(TSXSelec* ASender, TTableauEntiers& ASelectionPlus, TTableauEntiers& ASelectionMoins,
                                 int32_t& ANbChoix, bool AConserverSelection) = 0;
    virtual void Initialiser(TSXSelec*) {}
    virtual TypeEtatCoche GetCheckInitiale(TSXSelec*, int32_t) { return TypeEtatCoche::cEtatDecoche; }
    virtual void OnSelect(TSXSelec*, const TTableauEntiers&, const TTableauEntiers&) {}
    virtual bool OnRequeteClic(TSXSelec*, int32_t, int32_t) { return true; }
    virtual TypeResultatEdition OnEdit(TSXSelec*, int32_t, int32_t, const QRect&, TypeModeEdition)
    {
        return TypeResultatEdition::cEditionAucune;
    }
    virtual bool OnRequeteDelete(TSXSelec*, const TTableauEntiers&) { return true; }
    virtual bool OnDelete(TSXSelec*, const TTableauEntiers&) { return true; }
    virtual bool OnNew(TSXSelec*, const QRect&, bool) { return true; }
    virtual int32_t OnParseur(TSXSelec*, const QString&) { return -2; }
    virtual int32_t OnChangeTri(TSXSelec*, int32_t) { return 0; }
    virtual bool EstCompatibleAvec(TSXSelec*, int32_t, int32_t) { return true; }
    virtual QString GetTexte(TSXSelec*, int32_t, int32_t, bool, QFont&, int32_t&, QRect&, uint32_t&, int32_t) { return {}; }
    virtual bool DessinerCellule(TSXSelec*, int32_t, int32_t, bool, TCanevas&, const QRect&) { return false; }
    virtual QString GetHint(TSXSelec*, int32_t, int32_t) { return {}; }
    virtual QString GetInfosFantome(TSXSelec*, int32_t, int32_t) { return {}; }

    TContenuSelecPack* Contenu() const { return FContenu; }

private:
    friend class TContenuSelecPack;
    // Made on first run; a box that frees itself frees it too, which unlinks it first.
    TContenuSelecPack* FContenu = nullptr;
};

// The adapter content of a TSXDecoSelecPack: every operation but the general check mark and the
// row notification goes to the frame.
class TContenuSelecPack : public TContenuSelec
{
public:
    explicit TContenuSelecPack(TSXDecoSelecPack* ADeco);
    ~TContenuSelecPack() override;

    TSXDecoSelecPack* Deco() const { return FDeco; }
    // For the controls of a frame: refreshes the box of the first frame among the sender's
    // parents, keeping the selection.
    static void MettreAJourFiche(QObject* ASender);

    bool ValiderSelection(TSXSelec* S, const TTableauEntiers& P, const TTableauEntiers& M) override;
    bool RecalculerChoix(TSXSelec* S, TTableauEntiers& P, TTableauEntiers& M, int32_t& N, bool C) override;
    void Initialiser(TSXSelec* S) override;
    TypeEtatCoche GetCheckInitiale(TSXSelec* S, int32_t R) override;
    void OnSelect(TSXSelec* S, const TTableauEntiers& P, const TTableauEntiers& M) override;
    bool OnRequeteClic(TSXSelec* S, int32_t R, int32_t C) override;
    TypeResultatEdition OnEdit(TSXSelec* S, int32_t R, int32_t C, const QRect& E, TypeModeEdition M) override;
    bool OnRequeteDelete(TSXSelec* S, const TTableauEntiers& T) override;
    bool OnDelete(TSXSelec* S, const TTableauEntiers& T) override;
    bool OnNew(TSXSelec* S, const QRect& E, bool A) override;
    int32_t OnParseur(TSXSelec* S, const QString& C) override;
    int32_t OnChangeTri(TSXSelec* S, int32_t N) override;
    bool EstCompatibleAvec(TSXSelec* S, int32_t A, int32_t B) override;
    QString GetTexte(TSXSelec* S, int32_t C, int32_t R, bool Sel, QFont& F, int32_t& B, QRect& E, uint32_t& Fo,
                     int32_t G) override;
    bool DessinerCellule(TSXSelec* S, int32_t C, int32_t R, bool Sel, TCanevas& Ca, const QRect& E) override;
    QString GetHint(TSXSelec* S, int32_t C, int32_t R) override;
    QString GetInfosFantome(TSXSelec* S, int32_t C, int32_t R) override;

private:
    friend class TSXDecoSelecPack;
    TSXDecoSelecPack* FDeco;
};

} // namespace orv
