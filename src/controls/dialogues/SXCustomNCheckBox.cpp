#include "controls/dialogues/SXCustomNCheckBox.h"

#include "controls/dialogues/FrameNCheckBox.h"
#include "controls/dialogues/SXCustomBoiteDeDialogue.h"

namespace orv {

TFrameNCheckBox* TSXCustomNCheckBox::Cadre() const
{
    return FParent ? dynamic_cast<TFrameNCheckBox*>(FParent->Cadre()) : nullptr;
}

template <class F>
void TSXCustomNCheckBox::Modifier(F AChangement)
{
    if (TFrameNCheckBox* cadre = Cadre()) {
        AChangement(*cadre);
        FParent->RetaillerBoite();
    }
}

QString TSXCustomNCheckBox::GetTexteMessage() const
{
    return Cadre() ? Cadre()->GetTexteMessage() : QString();
}

QString TSXCustomNCheckBox::GetTexteQuestion() const
{
    return Cadre() ? Cadre()->GetTexteQuestion() : QString();
}

QString TSXCustomNCheckBox::GetTexteCheckBoxBas() const
{
    return Cadre() ? Cadre()->GetTexteCheckBoxBas() : QString();
}

QString TSXCustomNCheckBox::GetTitreMessage() const
{
    return Cadre() ? Cadre()->GetTitreMessage() : QString();
}

QString TSXCustomNCheckBox::GetTitreQuestion() const
{
    return Cadre() ? Cadre()->GetTitreQuestion() : QString();
}

void TSXCustomNCheckBox::SetTexteMessage(const QString& ATexte)
{
    Modifier([&](TFrameNCheckBox& c) { c.SetTexteMessage(ATexte); });
}

void TSXCustomNCheckBox::SetTexteQuestion(const QString& ATexte)
{
    Modifier([&](TFrameNCheckBox& c) { c.SetTexteQuestion(ATexte); });
}

void TSXCustomNCheckBox::SetTexteCheckBoxBas(const QString& ATexte)
{
    Modifier([&](TFrameNCheckBox& c) { c.SetTexteCheckBoxBas(ATexte); });
}

void TSXCustomNCheckBox::SetTitreMessage(const QString& ATexte)
{
    Modifier([&](TFrameNCheckBox& c) { c.SetTitreMessage(ATexte); });
}

void TSXCustomNCheckBox::SetTitreQuestion(const QString& ATexte)
{
    Modifier([&](TFrameNCheckBox& c) { c.SetTitreQuestion(ATexte); });
}

bool TSXCustomNCheckBox::GetCheckBoxBasChecked() const
{
    return Cadre() && Cadre()->GetCheckBoxBasChecked();
}

void TSXCustomNCheckBox::SetCheckBoxBasChecked(bool AValeur)
{
    if (TFrameNCheckBox* c = Cadre())
        c->SetCheckBoxBasChecked(AValeur);
}

bool TSXCustomNCheckBox::GetCheckBoxChecked(const QString& ANom) const
{
    return Cadre() && Cadre()->GetCheckBoxChecked(ANom);
}

bool TSXCustomNCheckBox::GetCheckBoxEnabled(const QString& ANom) const
{
    return Cadre() && Cadre()->GetCheckBoxEnabled(ANom);
}

int TSXCustomNCheckBox::GetCheckBoxGroupe(const QString& ANom) const
{
    return Cadre() ? Cadre()->GetCheckBoxGroupe(ANom) : 0;
}

TEvenementChoix TSXCustomNCheckBox::GetCheckBoxOnClick(const QString& ANom) const
{
    return Cadre() ? Cadre()->GetCheckBoxOnClick(ANom) : TEvenementChoix();
}

void TSXCustomNCheckBox::SetCheckBoxChecked(const QString& ANom, bool AValeur)
{
    if (TFrameNCheckBox* c = Cadre())
        c->SetCheckBoxChecked(ANom, AValeur);
}

void TSXCustomNCheckBox::SetCheckBoxEnabled(const QString& ANom, bool AValeur)
{
    if (TFrameNCheckBox* c = Cadre())
        c->SetCheckBoxEnabled(ANom, AValeur);
}

void TSXCustomNCheckBox::SetCheckBoxGroupe(const QString& ANom, int AGroupe)
{
    if (TFrameNCheckBox* c = Cadre())
        c->SetCheckBoxGroupe(ANom, AGroupe);
}

void TSXCustomNCheckBox::SetCheckBoxOnClick(const QString& ANom, TEvenementChoix AEvenement)
{
    if (TFrameNCheckBox* c = Cadre())
        c->SetCheckBoxOnClick(ANom, std::move(AEvenement));
}

int TSXCustomNCheckBox::GetNbCheckBox() const
{
    return Cadre() ? Cadre()->GetNbCheckBox() : 0;
}

QString TSXCustomNCheckBox::GetNomCheckBox(int AN) const
{
    return Cadre() ? Cadre()->GetNomCheckBox(AN) : QString();
}

void TSXCustomNCheckBox::SetHauteurMin(int AValeur)
{
    Modifier([&](TFrameNCheckBox& c) { c.SetHauteurMin(AValeur); });
}

int TSXCustomNCheckBox::GetHauteurMin() const
{
    return Cadre() ? Cadre()->GetHauteurMin() : 0;
}

void TSXCustomNCheckBox::SetHauteurMax(int AValeur)
{
    Modifier([&](TFrameNCheckBox& c) { c.SetHauteurMax(AValeur); });
}

int TSXCustomNCheckBox::GetHauteurMax() const
{
    return Cadre() ? Cadre()->GetHauteurMax() : 0;
}

void TSXCustomNCheckBox::SetLargeur(int AValeur)
{
    Modifier([&](TFrameNCheckBox& c) { c.SetLargeur(AValeur); });
}

int TSXCustomNCheckBox::GetLargeur() const
{
    return Cadre() ? Cadre()->GetLargeur() : 0;
}

void TSXCustomNCheckBox::AjouterUneCheckBox(const QString& ATexte, int ANiveau, TEvenementChoix AOnClick,
                                            bool AChecked, int APosition, const QString& ANom)
{
    Modifier([&](TFrameNCheckBox& c) { c.AjouterUneCheckBox(ATexte, ANiveau, AOnClick, AChecked, APosition, ANom); });
}

void TSXCustomNCheckBox::AjouterUnRadioButton(const QString& ATexte, int ANiveau, TEvenementChoix AOnClick,
                                              bool AChecked, int APosition, const QString& ANom)
{
    Modifier(
        [&](TFrameNCheckBox& c) { c.AjouterUnRadioButton(ATexte, ANiveau, AOnClick, AChecked, APosition, ANom); });
}

void TSXCustomNCheckBox::AjouterUnBouton(const QString& ATitre, const QString& ANom, TEvenementChoix AOnClick,
                                         int APosition)
{
    Modifier([&](TFrameNCheckBox& c) { c.AjouterUnBouton(ATitre, ANom, AOnClick, APosition); });
}

void TSXCustomNCheckBox::SupprimerUneCkeckBox(const QString& ANom)
{
    Modifier([&](TFrameNCheckBox& c) { c.SupprimerUneCkeckBox(ANom); });
}

void TSXCustomNCheckBox::SupprimerUnRadioButton(const QString& ANom)
{
    Modifier([&](TFrameNCheckBox& c) { c.SupprimerUnRadioButton(ANom); });
}

} // namespace orv
