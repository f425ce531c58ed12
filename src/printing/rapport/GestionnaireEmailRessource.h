#pragma once
// TGestionnaireEmailRessource: the mails of a mailing of printed resources: the documents each
// resource gets (body pictures with their footnotes, PDF, iCalendar), then one mail per resource
// and recipient: a teacher or a student to its own address, a promotion's to each of its
// students and chosen teachers that has one (as the options' recipients say); sent at once
// through the mail floor's sender.
//
//   TGestionnaireEmailRessource g(base, options, TypeGenreRessourceGrilleImp::ProfesseurImp);
//   g.AjouterPiece(durand, {QStringLiteral("Durand.pdf"), QStringLiteral("application/pdf"), pdf});
//   g.ConstruireCourriers();
//   g.EnvoyerTout(envoi);
//
// Threads: the user-interface thread only.

#include "printing/rapport/EnvoiCourrielsImp.h"

#include <map>

namespace orv {

class TBaseXiOV;
class TOptionsEmailOV;

class TGestionnaireEmailRessource
{
public:
    // The base and the options outlive the object.
    TGestionnaireEmailRessource(const TBaseXiOV& ABase, const TOptionsEmailOV& AOptions,
                                TypeGenreRessourceGrilleImp AGenre);

    void AjouterPiece(uint32_t ARessource, TPieceJointeImp APiece);
    // HTML shown under a picture of the body (the footnotes of its page).
    void AjouterCorps(uint32_t ARessource, const QString& AHtml);
    // The resources that have documents, in the order they got their first.
    const std::vector<uint32_t>& Ressources() const { return FOrdre; }
    const std::vector<TPieceJointeImp>& PiecesDe(uint32_t ARessource) const;

    // One mail per resource and recipient with an address.
    void ConstruireCourriers();
    const std::vector<TCourrielImp>& Courriers() const { return FCourriers; }
    // The number of mails sent.
    int32_t EnvoyerTout(IEnvoiCourrielsImp& AEnvoi);

private:
    void AjouterCourrier(uint32_t ARessource, const QString& AAdresse, const QString& ANom);
    QString NomRessource(uint32_t ARessource) const;

    const TBaseXiOV& FBase;
    const TOptionsEmailOV& FOptions;
    TypeGenreRessourceGrilleImp FGenre;
    std::vector<uint32_t> FOrdre;
    std::map<uint32_t, std::vector<TPieceJointeImp>> FPieces;
    std::map<uint32_t, QString> FCorps;
    std::vector<TCourrielImp> FCourriers;
};

} // namespace orv
