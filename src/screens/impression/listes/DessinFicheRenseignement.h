#pragma once
// TDessinFicheRenseignement: how one information sheet is laid out on its block of two columns,
// line by line under the block's reference line: section headings underlined, labels in bold
// followed by their value, the address and telephone blocks, a student's identity, schooling
// (with the history of changes or the list of assignments) and first two guardians, a teacher's
// identity. A cell that would pass the block's bottom raises EAbortImpression ("Rect non
// valide"): the sheet does not fit at these margins.
//
//   TDessinFicheRenseignement dessin(imprimable, bloc, aujourdhui);
//   const bool tient = dessin.FicheEleve(eleve, appartenances, numero, true);
//
// Threads: the user-interface thread only.

#include "platform/rtl/DateTime.h"
#include "printing/dessin/DessinImp.h"
#include "printing/plateforme/Rect.h"

#include <QString>

#include <cstdint>

namespace orv {

class TBlocImpression;
class TCanevasImp;
class TImprimableListe;
struct IMondeAppartenancesEleve;
struct TAdresseFiche;
struct TFicheEleveImp;
struct TFicheEnseignantImp;
struct TResponsableFiche;
struct TTelephonesFiche;

class TDessinFicheRenseignement
{
public:
    // The printable and the block outlive the drawing; AAujourdhui is the day majority is
    // counted from.
    TDessinFicheRenseignement(const TImprimableListe& AImprimable, TBlocImpression& ABloc, TDateTime AAujourdhui);

    // Whether the sheet fitted.
    bool FicheEleve(const TFicheEleveImp& AEleve, IMondeAppartenancesEleve& AAppartenances, uint32_t ANumero,
                    bool AHistoriqueChangement);
    bool FicheEnseignant(const TFicheEnseignantImp& AEnseignant);

    // ---- the pieces, on lines counted from the block's reference line
    void TitreSection(const QString& ATexte);
    // Nothing for a blank value; the label in bold one point smaller, then the value fitted to
    // the rest of the cells (down to 10 points), after the label and a blank, or after
    // ALargeurLibelle pixels when given.
    void LibelleValeur(const QString& ALibelle, const QString& AValeur, int32_t ALigne, int32_t ACol,
                       int32_t ANbCols = 1, int32_t ALargeurLibelle = 0);
    // The lines of the address text (written down to the block's bottom).
    int32_t Adresse(const TAdresseFiche& AAdresse, int32_t ACol, int32_t ALigne);
    // The lines used by the numbers and the e-mail.
    int32_t Telephones(const TTelephonesFiche& ATelephones, int32_t ACol, int32_t ALigne);
    // The reference line is still inside the block.
    bool Tient() const;

private:
    TRect Cellules(int32_t ALigne, int32_t ACol, int32_t ANbCols) const;
    TRect Ligne(int32_t ALigne) const { return Cellules(ALigne, 0, 2); }
    int32_t Hauteur() const;
    void Avancer(int32_t ALignes);
    // The default font, or bold, a size away from the list font.
    void PoliceDefaut();
    void Police(int32_t AEcartTaille, bool AGras);
    void Ecrire(const TRect& ARect, const QString& ATexte, TAlignment AAlign = taLeftJustify);
    // The text broken at blanks to AColonnes' width (less ARetrait), one line each from ALigne.
    int32_t EcrireCoupe(const QString& ATexte, int32_t ALigne, int32_t ACol, int32_t ANbCols, int32_t ARetrait);
    // The title's bottom margin as one line, then the line height again.
    void MargeApresSection();
    void ImagePetite(const TRect& ACarre, const QString& ANom);
    // On one line, the font lowered a point at a time (not below 10 points) until it fits, then
    // cut.
    void EcrireReduit(const TRect& ARect, const QString& ATexte);
    bool IdentiteEleve(const TFicheEleveImp& AEleve);
    bool Scolarite(const TFicheEleveImp& AEleve, IMondeAppartenancesEleve& AAppartenances, uint32_t ANumero,
                   bool AHistoriqueChangement);
    void Historique(IMondeAppartenancesEleve& AAppartenances, uint32_t ANumero);
    void ListeAffectations(IMondeAppartenancesEleve& AAppartenances, uint32_t ANumero);
    bool Responsables(const TFicheEleveImp& AEleve);
    int32_t Responsable(const TResponsableFiche& AResponsable, int32_t ACol);

    const TImprimableListe& FImprimable;
    TBlocImpression& FBloc;
    TCanevasImp& FCanvas;
    TDateTime FAujourdhui;
    int32_t FTailleListe = 10;
    int32_t FHauteurLigne = 0;
};

} // namespace orv
