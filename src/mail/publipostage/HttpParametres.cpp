/*
 * Treats the publication table as a tree: a node is searched by name under a parent ident, and the
 * ident found serves as parent for the next search, 0 being the parent used for "Espace". Reads go
 * straight to the table, whereas a write first checks the node there and then goes through the
 * publication service. An ident of 0 as an answer means that the node is missing, and callers stop
 * on it.
 */
#include "mail/publipostage/HttpParametres.h"

#include "domain/publication/HttpChaine.h"
#include "domain/publication/PublicationSurInternet.h"
#include "mail/publipostage/Messages.h"
#include "platform/rtl/StatutException.h"
#include "storage/publication/ServicePublicationSurInternet.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {
const QString KEspace = QStringLiteral("Espace");
} // namespace

uint32_t THttpParametres::TrouverNoeudHttp(uint32_t AIdentPere, const QString& ANom, uint32_t AIndice) const
{
    return FBase.XiPublicationSurInternet()->GetCategorie(AIdentPere, ANom, AIndice);
}

QString THttpParametres::LireValeurHttp(TypeHttpVariable AType, uint32_t AIdentPere, const QString& ANom,
                                        uint32_t AIndice) const
{
    return FBase.XiPublicationSurInternet()->GetValeur(AType, AIdentPere, ANom, AIndice);
}

TStatut THttpParametres::EcrireValeurHttp(const QString& AValeur, TypeHttpVariable AType, uint32_t AIdentPere,
                                          uint32_t AIndice, const QString& ANom, bool* AEcrit)
{
    // Cleared before the first check, so a refusal or an unchanged value leaves the caller's flag
    // false.
    if (AEcrit) {
        *AEcrit = false;
    }
    if (AValeur.isEmpty() && AType != TypeHttpVariable::TypeHttpString) {
        return TStatut::Echec(publipostage::MsgValeurHttpVide());
    }
    TXiPublicationSurInternet* table = FBase.XiPublicationSurInternet();
    const uint32_t numero = table->GetNumero(AIdentPere, ANom, AIndice);
    TypePublicationSurInternet noeud;
    if (numero == 0 || !table->TryGet(numero, noeud)) {
        return TStatut::Echec(publipostage::MsgNoeudHttpAbsent(ANom));
    }
    // An empty name with index 2 still counts as a search; only an empty name with index 0
    // designates AIdentPere itself. In that case the kind and equality checks below are skipped
    // and the value is sent even when it is unchanged.
    const bool parNom = !ANom.isEmpty() || AIndice != 0;
    // A node of another kind gets the same failure as a missing one, before anything is sent.
    if (parNom && (noeud.TypeVariable != AType)) {
        return TStatut::Echec(publipostage::MsgNoeudHttpAbsent(ANom));
    }
    if (parNom && noeud.Valeur == AValeur) {
        return TStatut::Succes();
    }
    const TStatut s = StatutDeAppel(MsgEchecSansRaison(), [&] {
        DonnerServicePublicationSurInternet(FBase.ListeProxies())->ModifierValeur(numero, AValeur, true);
        return TStatut::Succes();
    });
    if (s && AEcrit) {
        *AEcrit = true;
    }
    return s;
}

uint32_t THttpParametres::GetLongueurMotDePasseProfesseur() const
{
    return FBase.XiPublicationSurInternet()->GetLongueurMotDePasseProfesseur();
}

TStatut THttpParametres::SetLongueurMotDePasseProfesseur(uint32_t ALongueur)
{
    const uint32_t espace = TrouverNoeudHttp(0, KEspace, 0);
    // Stopping here matters because 0 is also a valid parent: passed on, it would make the write
    // search for the node beside "Espace" instead of under it.
    if (espace == 0) {
        return TStatut::Echec(publipostage::MsgNoeudHttpAbsent(KEspace));
    }
    return EcrireValeurHttp(THttpChaine::CardinalToString(ALongueur), TypeHttpVariable::TypeHttpCardinal, espace, 0,
                            QStringLiteral("LongueurMotDePasse"));
}

bool THttpParametres::AutoriserJourFerieInvalide() const
{
    const uint32_t espace = TrouverNoeudHttp(0, KEspace, 0);
    // A missing "Espace" carries 0 forward, so the absence of either node ends in false without a
    // value being read.
    const uint32_t reservation = espace == 0 ? 0 : TrouverNoeudHttp(espace, QStringLiteral("ReservationDeSalle"), 0);
    return reservation != 0 &&
           THttpChaine::StringToBoolean(LireValeurHttp(TypeHttpVariable::TypeHttpBoolean, reservation,
                                                       QStringLiteral("AutoriserJourFerieInvalide"), 0));
}

uint32_t THttpParametres::DonnerNumeroGenreRecherche() const
{
    const uint32_t espace = TrouverNoeudHttp(0, KEspace, 0);
    return espace == 0 ? 0
                       : THttpChaine::StringToCardinal(LireValeurHttp(TypeHttpVariable::TypeHttpCardinal, espace,
                                                                      QStringLiteral("NumeroGenreRecherche"), 0));
}

} // namespace orv
