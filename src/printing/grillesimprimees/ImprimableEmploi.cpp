#include "printing/grillesimprimees/ImprimableEmploi.h"

#include "printing/aides/CleUnique.h"
#include "printing/blocs/BlocImpression.h"
#include "printing/communs/OptionsImprimableEmploi.h"
#include "printing/dessin/DessinImp.h"
#include "printing/dessin/FontSauvegarde.h"
#include "printing/grille/CoordsUtilesGrille.h"
#include "printing/grille/SourcesGrilles.h"
#include "printing/grillesimprimees/CoursDansGrilleOV.h"
#include "printing/grillesimprimees/RessourcesGrilles.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/CouleursImpression.h"
#include "timetable/base/BaseXiOV.h"

#include <QStringList>

namespace orv {

namespace {

using G = TypeGenreRessourceGrilleImp;

// The reminder's font: the printable's face at the comment font's desired size, regular, black.
void PrendrePoliceRappel(TCanevasImp& ACanvas, const TOptionsImprimable& AOptions)
{
    ACanvas.Police.Nom = AOptions.Police.Nom;
    ACanvas.Police.SetHauteurCaractere(AOptions.PoliceCommentaire.TailleSouhaiteeEnPixels());
    ACanvas.Police.Style = 0;
    ACanvas.Police.Couleur = clBlack;
}

int32_t HauteurLigneRappel(const TOptionsImprimable& AOptions)
{
    return AOptions.MargesTexte.HautEnPixels() + AOptions.PoliceCommentaire.TailleSouhaiteeEnPixels() +
           AOptions.MargesTexte.BasEnPixels();
}

} // namespace

TImprimableEmploi::TImprimableEmploi(TRapport& ARapport, Possede<TRessourcesGrilles> ASources,
                                     TContexteGrillesImp& AContexte)
    : TImprimableGrilleOV(ARapport, std::move(ASources), AContexte)
{
    SetOptions(FairePossede<TOptionsImprimableEmploi>(TParametresBaseGrilleImp::DeLaBase(AContexte.Base())));
}

TOptionsImprimableEmploi& TImprimableEmploi::OptionsEmploi() const
{
    return static_cast<TOptionsImprimableEmploi&>(OptionsGrilleOV());
}

TRessourcesGrilles& TImprimableEmploi::RessourcesGrilles() const
{
    return static_cast<TRessourcesGrilles&>(SourcesGrilles());
}

void TImprimableEmploi::ImprimerTitreGrille(TBlocImpression& ABloc)
{
    ImprimerTitreEtReglettes(ABloc, OptionsEmploi().GrilleAImprimer ==
                                        TOptionsImprimableEmploi::TypeGrilleImprimer::impUneLigneParSemaine);
}

void TImprimableEmploi::DessinerJoursFeries(bool AHorairesEnLigne, TBlocImpression& ABloc,
                                            TCoordsUtilesGrille& ACoordsUtiles)
{
    const TOptionsImprimableEmploi& o = OptionsEmploi();
    const int32_t ref = ABloc.NumLigneRef();
    for (int32_t i = 0; i < ACoordsUtiles.NbTranchesUtiles(); ++i) {
        const TypeTrancheImp tranche = ACoordsUtiles.TranchesUtiles()[size_t(i)];
        for (const auto& [premier, dernier] : PlagesJours(ACoordsUtiles, tranche)) {
            const QString texte = SourcesGrilles().TexteJourFerie(tranche, ACoordsUtiles.Jour(tranche, premier), o);
            if (texte.isEmpty())
                continue;
            const TRect r = AHorairesEnLigne ? ABloc.GetCellulesParRange(ref + premier, i + 1, ref + dernier, i + 1)
                                             : ABloc.GetCellulesParRange(ref + i, premier + 1, ref + i, dernier + 1);
            EcrireTexteFerie(*ABloc.Canvas(), r, texte, AHorairesEnLigne, !AHorairesEnLigne);
        }
    }
}

QStringList TImprimableEmploi::LignesRappel(TCanevasImp& ACanvas, int32_t ALargeur) const
{
    const TOptionsImprimableEmploi& o = OptionsEmploi();
    const TRessourcesGrilles& grilles = RessourcesGrilles();
    QStringList textes;
    switch (grilles.GenreImp()) {
    case G::GroupeImp:
        if (o.AvecCompositionRegroupements)
            textes << grilles.GetTextesComposantesRegroupementCourant();
        break;
    case G::ClasseImp:
    case G::EleveImp:
        if (o.AvecPeriodesCalendrierEnBasPage)
            grilles.GetTextesPeriodesCalendrierCourant(textes);
        break;
    default:
        break;
    }
    QStringList lignes;
    TFontSauvegarde sauvegarde(ACanvas.Police);
    PrendrePoliceRappel(ACanvas, o);
    for (const QString& texte : textes) {
        if (texte.isEmpty())
            continue;
        QStringList coupees;
        TDessinImp::DecomposerTexte(ACanvas, texte, ALargeur, QStringLiteral(","), &coupees);
        lignes << (coupees.isEmpty() ? QStringList{texte} : coupees);
    }
    return lignes;
}

void TImprimableEmploi::TailleInfosSousBloc(TBlocImpression& ABloc, int32_t& AHauteur, int32_t& ANbColonnes)
{
    AHauteur = 0;
    ANbColonnes = 0;
    const G genre = RessourcesGrilles().GenreImp();
    // The apprenticeship recap of teachers is not printed by this edition.
    if (genre != G::GroupeImp && genre != G::ClasseImp && genre != G::EleveImp)
        return;
    const QStringList lignes = LignesRappel(*ABloc.Canvas(), ABloc.Taille().width());
    if (lignes.isEmpty())
        return;
    AHauteur = int32_t(lignes.size()) * HauteurLigneRappel(OptionsEmploi());
    ANbColonnes = 1;
}

void TImprimableEmploi::ImprimerInfosSousBloc(TBlocImpression& ABloc)
{
    TCanevasImp& canvas = *ABloc.Canvas();
    const QStringList lignes = LignesRappel(canvas, ABloc.Taille().width());
    if (lignes.isEmpty())
        return;
    const TOptionsImprimableEmploi& o = OptionsEmploi();
    ABloc.SetHauteurCellule(HauteurLigneRappel(o));
    TFontSauvegarde sauvegarde(canvas.Police);
    PrendrePoliceRappel(canvas, o);
    for (int32_t i = 0; i < lignes.size(); ++i)
        EcrireTexteAvecMarges(canvas, ABloc.GetLignes(ABloc.NumLigneRef() + i, 1), lignes[i], taLeftJustify, taCenter,
                              true, QStringLiteral("."));
    ABloc.AvancerLigneRef(int32_t(lignes.size()), true);
}

bool TImprimableEmploi::NouveauDocument(int32_t ANumeroPage, QString& ANomDocument)
{
    const TRessourcesGrilles& grilles = RessourcesGrilles();
    const uint32_t ressource = grilles.GetRessourcesPrincipalPageNumero(ANumeroPage);
    const QString separateur = QStringLiteral(" ");
    ANomDocument = ressource == 0 ? QString()
                   : grilles.GenreImp() == G::EleveImp ? TCleUnique::StrEleve(ressource, separateur)
                                                       : TCleUnique::StrRessource(ressource, separateur);
    return ANumeroPage == 1 || ressource != grilles.GetRessourcesPrincipalPageNumero(ANumeroPage - 1);
}

void TImprimableEmploi::PropagerPoliceImprimable()
{
    TImprimableGrilleOV::PropagerPoliceImprimable();
    TOptionsImprimableGrille& o = OptionsGrille();
    o.PoliceTranches.TailleSouhaitee = o.PoliceHoraires.TailleSouhaitee;
    o.PoliceTranches.TailleMin = o.PoliceHoraires.TailleMin;
}

} // namespace orv
