/*
 * Lends a designed frame to a selection box for the length of one run. The base class attaches the
 * frame, lets a subclass prepare the content, runs the box, then detaches the frame unless the box
 * frees itself. The pack variant makes an adapter content that sends the box's questions back to
 * the frame's own virtual operations. Frame and adapter point at each other, so whichever is
 * destroyed first clears the other's pointer. After a self-freeing run the frame may no longer
 * exist, and control must then return without touching a member.
 */
#include "controls/selection/SXDecoSelec.h"

#include "controls/selection/SXSelec.h"
#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

TSXDecoSelec::~TSXDecoSelec() = default;

int32_t TSXDecoSelec::ExecuterDeco(TSXSelec* ASelec, TContenuSelec* AContenu, TOptionsSelec AOptions,
                                   bool APropagerPolice, Qt::Alignment AAlign)
{
    if (APropagerPolice)
        ASelec->setFont(font());
    ASelec->AjouterControleParallele(this, AAlign);
    // Set before PreparerDeco, so that an override can already use Selec() and MettreAJour().
    FSelec = ASelec;
    PreparerDeco(AContenu);
    // Kept in a local, like the result, because the members may be gone once the run returns.
    const bool autodetruire = AOptions.Contient(TypeOptionSelec::cSelecAutodetruire);
    int32_t resultat = 0;
    try {
        resultat = ASelec->ExecuterSaisie(AContenu, AOptions);
    } catch (...) {
        // A self-freeing box may have taken the frame with it before the exception arrived, so the
        // frame is left untouched in that case.
        if (!autodetruire)
            Detacher();
        throw;
    }
    // A self-freeing box that ran to its end has freed this frame with itself.
    if (!autodetruire)
        Detacher();
    else if (resultat == 0)
        FSelec = nullptr; // shown and not waited for: the box keeps the frame until it closes
    return resultat;
}

// Gives the frame back to its caller, hidden and without a parent. Were the box still its Qt
// parent, the box's destruction would delete the frame too.
void TSXDecoSelec::Detacher()
{
    // Another control may have taken the place beside the list meanwhile; that one is left where
    // it is.
    if (FSelec && FSelec->ControleParallele() == this)
        FSelec->RetirerControleParallele();
    hide();
    setParent(nullptr);
    FSelec = nullptr;
}

TContenuSelec* TSXDecoSelec::ContenuSelec() const { return FSelec ? FSelec->Contenu() : nullptr; }

void TSXDecoSelec::MettreAJour(bool AConserverSelection)
{
    if (FSelec)
        FSelec->MettreAJour(AConserverSelection);
}

// ---- The frame that is its own content ----

TSXDecoSelecPack::~TSXDecoSelecPack()
{
    if (FContenu) {
        // The link is cut first, so that the content's destructor does not reach back into a frame
        // that is being destroyed.
        FContenu->FDeco = nullptr;
        Possede<TContenuSelecPack> contenu(FContenu);
    }
}

int32_t TSXDecoSelecPack::ExecuterDeco(TSXSelec* ASelec, TOptionsSelec AOptions, bool APropagerPolice,
                                       Qt::Alignment AAlign)
{
    if (!FContenu)
        FContenu = FairePossede<TContenuSelecPack>(this).release(); // owned by the frame, or by a self-freeing box
    // The qualified name is needed: this overload hides the base one, which takes the content as
    // an extra argument.
    return TSXDecoSelec::ExecuterDeco(ASelec, FContenu, AOptions, APropagerPolice, AAlign);
}

TContenuSelecPack::TContenuSelecPack(TSXDecoSelecPack* ADeco) : FDeco(ADeco) {}

TContenuSelecPack::~TContenuSelecPack()
{
    // Freed by a box that frees itself: the frame forgets it.
    if (FDeco && FDeco->FContenu == this)
        FDeco->FContenu = nullptr;
}

void TContenuSelecPack::MettreAJourFiche(QObject* ASender)
{
    // The search starts at the sender itself and stops at the nearest frame. A null sender, or one
    // outside any frame, refreshes nothing.
    for (QObject* o = ASender; o; o = o->parent())
        if (auto* deco = dynamic_cast<TSXDecoSelec*>(o)) {
            deco->MettreAJour(true);
            return;
        }
}

bool TContenuSelecPack::ValiderSelection(TSXSelec* S, const TTableauEntiers& P, const TTableauEntiers& M)
{
    return FDeco ? FDeco->ValiderSelection(S, P, M) : true;
}
bool TContenuSelecPack::RecalculerChoix(TSXSelec* S, TTableauEntiers& P, TTableauEntiers& M, int32_t& N, bool C)
{
    if (!FDeco) {
        // N is an output and must be set even without a frame; the two selections stay as they
        // came.
        N = 0;
        return true;
    }
    return FDeco->RecalculerChoix(S, P, M, N, C);
}
void TContenuSelecPack::Initialiser(TSXSelec* S)
{
    if (FDeco)
        FDeco->Initialiser(S);
}
TypeEtatCoche TContenuSelecPack::GetCheckInitiale(TSXSelec* S, int32_t R)
{
    return FDeco ? FDeco->GetCheckInitiale(S, R) : TypeEtatCoche::cEtatDecoche;
}
void TContenuSelecPack::OnSelect(TSXSelec* S, const TTableauEntiers& P, const TTableauEntiers& M)
{
    if (FDeco)
        FDeco->OnSelect(S, P, M);
}
bool TContenuSelecPack::OnRequeteClic(TSXSelec* S, int32_t R, int32_t C) { return !FDeco || FDeco->OnRequeteClic(S, R, C); }
TypeResultatEdition TContenuSelecPack::OnEdit(TSXSelec* S, int32_t R, int32_t C, const QRect& E, TypeModeEdition M)
{
    return FDeco ? FDeco->OnEdit(S, R, C, E, M) : TypeResultatEdition::cEditionAucune;
}
bool TContenuSelecPack::OnRequeteDelete(TSXSelec* S, const TTableauEntiers& T) { return !FDeco || FDeco->OnRequeteDelete(S, T); }
bool TContenuSelecPack::OnDelete(TSXSelec* S, const TTableauEntiers& T) { return !FDeco || FDeco->OnDelete(S, T); }
// Without a frame the answer is a refusal, whereas a frame that does not override OnNew accepts.
bool TContenuSelecPack::OnNew(TSXSelec* S, const QRect& E, bool A) { return FDeco && FDeco->OnNew(S, E, A); }
int32_t TContenuSelecPack::OnParseur(TSXSelec* S, const QString& C) { return FDeco ? FDeco->OnParseur(S, C) : -2; }
int32_t TContenuSelecPack::OnChangeTri(TSXSelec* S, int32_t N) { return FDeco ? FDeco->OnChangeTri(S, N) : 0; }
bool TContenuSelecPack::EstCompatibleAvec(TSXSelec* S, int32_t A, int32_t B)
{
    return !FDeco || FDeco->EstCompatibleAvec(S, A, B);
}
QString TContenuSelecPack::GetTexte(TSXSelec* S, int32_t C, int32_t R, bool Sel, QFont& F, int32_t& B, QRect& E,
                                    uint32_t& Fo, int32_t G)
{
    return FDeco ? FDeco->GetTexte(S, C, R, Sel, F, B, E, Fo, G) : QString();
}
bool TContenuSelecPack::DessinerCellule(TSXSelec* S, int32_t C, int32_t R, bool Sel, TCanevas& Ca, const QRect& E)
{
    return FDeco && FDeco->DessinerCellule(S, C, R, Sel, Ca, E);
}
QString TContenuSelecPack::GetHint(TSXSelec* S, int32_t C, int32_t R) { return FDeco ? FDeco->GetHint(S, C, R) : QString(); }
QString TContenuSelecPack::GetInfosFantome(TSXSelec* S, int32_t C, int32_t R)
{
    return FDeco ? FDeco->GetInfosFantome(S, C, R) : QString();
}

} // namespace orv
