#pragma once
// TFrameChoixDestinataireDirect: the recipients of a mail-merge run, ticked one by one. A title
// row per recipient kind (its tick: all, none or some of the kind) comes before the kind's
// recipients in their display rank; a click on a recipient toggles it, a click on a title ticks
// or unticks the whole kind. GetChoixDestinataires removes the unticked recipients from the run.
// TFrameOVChoixDestinataireDirect names the kinds in the interface's language.
//
//   auto* cadre = new TFrameOVChoixDestinataireDirect(panel);
//   cadre->SetInfosPublipostage(&run);
//   ... run.ConstruireListeDestinataires(0, FA_Selection); cadre->GetChoixDestinataires();
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFrame.h"
#include "domain/messages/EnumerationsMessages.h"
#include "platform/rtl/Possede.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TCanevas;
class TDestinataire;
class TInfosPublipostage;
class TSXSkinListe;

class TObjetAffichageDestinataire
{
public:
    enum class TEtatCoche : uint8_t { ecToutCoche, ecToutDecoche, ecGrise };

    // A title row without recipient; a recipient row owns its copy.
    TObjetAffichageDestinataire(TypeGenreIndividuMessage AGenre, Possede<TDestinataire> ADestinataire, bool ACoche);
    virtual ~TObjetAffichageDestinataire();
    TObjetAffichageDestinataire(const TObjetAffichageDestinataire&) = delete;
    TObjetAffichageDestinataire& operator=(const TObjetAffichageDestinataire&) = delete;

    // The text of a title row.
    virtual QString TexteTitre() const { return QString(); }

    bool EstTitre() const { return !FDestinataire; }
    TypeGenreIndividuMessage Genre() const { return FGenreDestinataire; }
    const TDestinataire* Destinataire() const { return FDestinataire.get(); }
    TEtatCoche EtatCocheTitre = TEtatCoche::ecToutCoche;
    bool Coche = false;

private:
    TypeGenreIndividuMessage FGenreDestinataire;
    Possede<TDestinataire> FDestinataire;
};

class TObjetOVAffichageDestinataire : public TObjetAffichageDestinataire
{
public:
    using TObjetAffichageDestinataire::TObjetAffichageDestinataire;
    // "Enseignant", "Etudiant" or "Parent".
    QString TexteTitre() const override;
};

class TFrameChoixDestinataireDirect : public TSXSkinFrame
{
public:
    explicit TFrameChoixDestinataireDirect(QWidget* AParent = nullptr);
    ~TFrameChoixDestinataireDirect() override;

    // Not owned; the rows are made from its recipients as they are now.
    void SetInfosPublipostage(TInfosPublipostage* AInfos);
    // 15 rows beyond 9, else the list's full height but at least 4 rows.
    int HauteurSouhaitee() const;
    // The unticked recipients removed from the run; its number of recipients.
    int GetChoixDestinataires();

    int NombreLignes() const { return static_cast<int>(FListeObjetAffichage.size()); }
    // Data rows from 1; nullptr out of range.
    const TObjetAffichageDestinataire* Ligne(int ALigne) const;
    // What a click on a data row does.
    void CliquerLigne(int ALigne);

    TSXSkinListe* ListeDestinataire = nullptr;

protected:
    virtual Possede<TObjetAffichageDestinataire> CreerObjetAffichage(TypeGenreIndividuMessage AGenre,
                                                                     Possede<TDestinataire> ADestinataire, bool ACoche);
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    void Actualiser();
    void MettreAJourTitre(TypeGenreIndividuMessage AGenre);
    // The row's entry and the canvas, the cell filled with its background (the light colour under a
    // title); null without either.
    TCanevas* PreparerCellule(int32_t ARow, const QRect& ARect, const TObjetAffichageDestinataire*& AObjet);
    void DessinerCoche(int32_t ARow, QRect& ARect);
    void DessinerNom(int32_t ARow, QRect& ARect);

    TInfosPublipostage* FInfosPublipostage = nullptr;
    std::vector<Possede<TObjetAffichageDestinataire>> FListeObjetAffichage;
    QImage FCocheVerte, FCocheVerteCadre, FCocheVideCadre, FCocheGriseCadre;
};

class TFrameOVChoixDestinataireDirect : public TFrameChoixDestinataireDirect
{
public:
    using TFrameChoixDestinataireDirect::TFrameChoixDestinataireDirect;

protected:
    Possede<TObjetAffichageDestinataire> CreerObjetAffichage(TypeGenreIndividuMessage AGenre,
                                                             Possede<TDestinataire> ADestinataire, bool ACoche) override;
};

} // namespace orv
