#pragma once
// What the booking-request lists show of a request: its state text, whether it waits, its
// status picture (do the rooms given answer it?), the text of its requested room, and its
// comment and transfer reason on one line.
//
// The status picture: 0 none (cancelled, refused, or waiting without any room given), 1 the
// rooms answer the request, 2 period and rooms differ, 3 a period problem (some requested week
// lacks rooms), 4 a room problem (rooms that do not fit were given where the fitting ones fall
// short).
//
//   int32_t image = ImageEtatDemande(contexte, demande);
//
// Threads: the user-interface thread only.

#include "domain/reservations/EnumerationsDemandeReservation.h"

#include <QString>

#include <cstdint>

namespace orv {

struct TContexteDemandes;
struct TypeDemandeReservation;

enum : int32_t
{
    ImageDemandeVide = 0,
    ImageDemandeEgale = 1,
    ImageDemandeDifferente = 2,
    ImageDemandePbPeriode = 3,
    ImageDemandePbSalle = 4,
};

// The grey of a requester gone from the users base.
inline constexpr int32_t CouleurDemandeurDisparu = 8421504;

QString TexteEtatDemande(TypeEtatDemandeReservation AEtat);
// "<family>sub-family" for each sub-family criterion, joined by ASeparateur.
QString TexteSousFamillesDemande(const TContexteDemandes& AContexte, uint32_t ANumeroDemande,
                                 const QString& ASeparateur);
// The teacher's name for a teacher requester, the user's name for a user requester.
QString TexteDemandeur(const TContexteDemandes& AContexte, const TypeDemandeReservation& ADemande);
// CouleurDemandeurDisparu when the requesting user no longer exists, else 0.
int32_t CouleurDemandeur(const TContexteDemandes& AContexte, const TypeDemandeReservation& ADemande);
// "le demandeur" for a cancelled request, else the user who handled it (empty when missing).
QString TexteTraiteeParDemande(const TContexteDemandes& AContexte, const TypeDemandeReservation& ADemande);
QString TexteTransfereParDemande(const TContexteDemandes& AContexte, const TypeDemandeReservation& ADemande);
// The hint of a status picture.
QString TexteImageEtatDemande(int32_t AImage);
bool DemandeEnAttente(const TypeDemandeReservation& ADemande);
int32_t ImageEtatDemande(const TContexteDemandes& AContexte, uint32_t ANumeroDemande);
// Empty for a missing request; while some weeks lack a room: "Salle non précisée" without a
// named room, the room's name for one, empty for several; once every week has one, "Demande non
// encore validée".
QString TexteSalleDemande(const TContexteDemandes& AContexte, uint32_t ANumeroDemande);
// The text as one line (line breaks become blanks), cut to AMaxCaracteres when above 0.
QString TexteSurUneLigne(const QString& ATexte, int32_t AMaxCaracteres);
QString TexteCommentaireDemande(const TypeDemandeReservation& ADemande, int32_t AMaxCaracteres);
QString TexteMotifTransfertDemande(const TypeDemandeReservation& ADemande, int32_t AMaxCaracteres);

} // namespace orv
