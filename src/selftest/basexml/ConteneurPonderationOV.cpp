/*
 * Moves a weighting between the base and XML, with its value as the only content. It refers to no
 * other element, so reading a document needs no translation of numbers.
 */
#include "selftest/basexml/ConteneurPonderationOV.h"

#include "data/acces/ServicesOV.h"
#include "domain/matieres/Ponderation.h"
#include "selftest/basexml/AttributsXML.h"
#include "selftest/basexml/BaseOVDeRang.h"
#include "selftest/basexml/GenresConteneurs.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

void TConteneurPonderationOV::LectureBase(uint32_t AIBase, uint32_t ANumero)
{
    TypePonderation p;
    // When the number is unknown, FValeur keeps its value, 0 by default.
    if (BaseOVDeRang(AIBase).XiPonderation()->TryGet(ANumero, p))
        FValeur = p.Valeur;
}

uint32_t TConteneurPonderationOV::EcritureBase(uint32_t AIBase, uint32_t, const QString&)
{
    TBaseXiOV& base = BaseOVDeRang(AIBase);
    // The value identifies the weighting, so containers with equal values share one base number:
    // if the base holds a weighting of value 3, each container of value 3 returns its number and
    // creates nothing.
    if (const uint32_t existante = base.XiPonderation()->NumeroArticleDePONParValeur(FValeur))
        return existante;
    uint32_t n = 0;
    DonnerServicePonderation(base.ListeProxies())->Creer(FValeur, n);
    return n;
}

uint32_t TConteneurPonderationOV::LectureEcritureXML(bool AMode, QDomElement& ANode)
{
    uint32_t id = FNum;
    (void)LireEcrireAttributCardinal(AMode, QStringLiteral("id"), ANode, true, 0, id);
    (void)LireEcrireAttributCardinal(AMode, QStringLiteral("valeur"), ANode, false, 0, FValeur);
    return id;
}

QString TConteneurPonderationOV::NomNoeudXML()
{
    return GenresBaseXML::Ponderation();
}

} // namespace orv
