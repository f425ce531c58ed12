/*
 * Prepares a base for student and parent imports and writes the rows a case starts from. The
 * constructor adds a calendar and the services of persons to what B has already built. The row
 * helpers share one path: the table initialises a record, the fields of the case are set, and
 * CreerCS writes it and gives the number returned. Lien takes the numbers that Eleve and Parent
 * gave.
 */
#include "exchange/ov/testing/BasePersonnesImportEssai.h"

#include "domain/eleves/Eleve.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/temps/ParametresTemps.h"
#include "services/personnes/ServicesPersonnesOV.h"
#include "services/testing/ServicesPersonnesEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationEleveResponsable.h"
#include "timetable/tables/Responsable.h"

namespace orv::test {

TBasePersonnesImportEssai::TBasePersonnesImportEssai() : Droits(CreerPartage<TDroitsPersonnesEssai>())
{
    // The memberships of the year are bounded by the default calendar.
    TypeCalendrier c;
    B.Base->XiCalendrier()->InitialiserArticle(c);
    c.Libelle = QStringLiteral("Annuel");
    c.EstParDefaut = true;
    B.Base->XiCalendrier()->CreerCS(c);
    CreerServicesPersonnes(&B.Liste, nullptr, B.Base, IPtr<ISourceDroitsUtilisateur>(Droits.get()));
    EnregistrerService<IServiceRessourceCursus>(B.Liste, CreerPartage<TServiceRessourceCursusEssai>());
}

// Defined here because the header only forward-declares TDroitsPersonnesEssai, and releasing
// Droits can need the full type.
TBasePersonnesImportEssai::~TBasePersonnesImportEssai() = default;

uint32_t TBasePersonnesImportEssai::Eleve(const QString& ANom, const QString& APrenom, TDateTime ANaissance,
                                          bool AVisibleEtExtrait)
{
    TypeEleve e;
    B.Base->XiEleve()->InitialiserArticle(e);
    e.Nom = ANom;
    e.Prenom = APrenom;
    e.InfoNaissance.Date = ANaissance;
    // One argument sets both flags, so this helper cannot make a student who is visible but not
    // extracted.
    e.EstVisualisable = AVisibleEtExtrait;
    e.EstExtrait = AVisibleEtExtrait;
    return B.Base->XiEleve()->CreerCS(e);
}

uint32_t TBasePersonnesImportEssai::Parent(const QString& ANom, const QString& APrenom, const QString& AAdresse1)
{
    TypeResponsable r;
    B.Base->XiResponsable()->InitialiserArticle(r);
    r.Nom = ANom;
    r.Prenoms = APrenom;
    r.Adresse.Adresse1 = AAdresse1;
    return B.Base->XiResponsable()->CreerCS(r);
}

uint32_t TBasePersonnesImportEssai::Lien(uint32_t AEleve, uint32_t AParent, uint32_t ANiveau, uint32_t ALienParente)
{
    TypeRelationEleveResponsable l;
    B.Base->XiRelationEleveResponsable()->InitialiserArticle(l);
    l.NumeroEleve = AEleve;
    l.NumeroResponsable = AParent;
    l.Niveau = ANiveau;
    l.NumeroLienParente = ALienParente;
    return B.Base->XiRelationEleveResponsable()->CreerCS(l);
}

TDateTime TBasePersonnesImportEssai::Jour(int32_t AJour) const
{
    // Counts in days: 0 gives the first date itself, 7 the same weekday a week later.
    return TDateTime(B.Base->ParametresTemps()->PremiereDate().Valeur() + AJour);
}

} // namespace orv::test
