#pragma once
// TCibleMailImprimanteOVEmploi: the e-mail target of the timetable print: each printed resource
// (teacher, promotion, TD part, option or student) gets its own mail with its own timetable, and
// paper copies are printed for the recipients without an address, or for everybody, as the
// e-mail options say. A page belongs to the first resource printed on it; the mail body shows
// one grid a page captioned with the footnotes of its resource; sending comes first, then the paper
// copies. The mails are sent as their pages are made: the printout is laid out one resource at a
// time (its body pictures, printable version, PDF and calendar), the pictures drawn and encoded on
// the fabric's threads while the next resources are laid out, and each resource's mail handed to
// the sender's one session once its documents are made, through a queue of a few mails
// (TFileCourrielsPrets: memory bounded whatever the number of recipients). The mails keep the
// order of the kinds of recipient, then of the printout (each kind's pass lays the resources out
// again), and the pages' names their numbers over the whole printout. A refused mail is told in
// the session's one result; the session's own failure stops the mailing. Whatever happens, the options the run changes and the tables' current records are put
// back.
//
//   TCibleMailImprimanteOVEmploi mail(rapport, imprimante, base, &envoi, imprimantes, dialogues);
//   rapport.SetCibleRapport(&mail, TypeCibleRapport::impCibleMail);
//   mail.Lancer();
//
// Threads: the user-interface thread only.

#include "printing/cibleemail/CibleMailImprimanteOV.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace orv {

class TTableauIndices;
enum class TypeCibleEmail : uint8_t;

class TCibleMailImprimanteOVEmploi : public TCibleMailImprimanteOV
{
public:
    using TCibleMailImprimanteOV::TCibleMailImprimanteOV;

    void LancerApercu() override;
    // Sends, then prints the paper copies; true when mails were sent, else the printing's result.
    // Nothing is sent nor printed when the user cancels the mail settings asked for.
    bool Lancer() override;
    // The footnotes of the page's grids, as text.
    QString LegendePage(int32_t ANumeroPage, uint32_t ARessource, bool APremierePageRessource) override;
    bool RessourceDePage(int32_t ANumeroPage, uint32_t& ARessource, TypeGenreRessourceGrilleImp& AGenre) override;
    TypeGenreRessourceGrilleImp GenreImp() const override;
    using TCibleMailImprimanteOV::AjouterImagesPages;
    void AjouterImagesPages(TGestionnaireEmailRessource& AGestionnaire, bool AVersionImprimable,
                            TFabriqueImagesPages& AFabrique) override;

    std::vector<std::pair<uint32_t, uint32_t>> EntreesEtRessources() const override;

    // The mails of the last launch (what was handed to the sender).
    int32_t NombreCourriersEnvoyes() const { return FNombreEnvoyes; }
    // The most mails of the last launch being made or waiting for the session at once.
    int32_t PlusGrandeAttenteCourriels() const { return FPlusGrandeAttenteCourriels; }

private:
    // The printed entries (ranks, student numbers) kept for mailing or for paper copies.
    std::vector<uint32_t> RessourcesATraiter(const std::vector<uint32_t>& AListe, TypeCibleEmail ACible) const;
    uint32_t NumeroDeLEntree(uint32_t AEntree) const;
    // Whether mails were sent; none when the user cancelled.
    std::optional<bool> EnvoyerCourriers(const std::vector<uint32_t>& AListe);
    bool ImprimerCopies(const std::vector<uint32_t>& AListe);
    // Prints the pages of the entries, headed by the attention line when one is given.
    bool ImprimerEntrees(const std::vector<uint32_t>& AEntrees, const QString& AAttention);
    void RestreindreSources(const std::vector<uint32_t>& AEntrees);

    // The resource of every printed page (index: the page number), built once per generation:
    // the pages of a printout are looked up one after the other.
    void ConstruirePagesRessources();
    std::vector<uint32_t> FPagesRessources;
    const void* FPremierePageIndexee = nullptr;
    int32_t FNombrePagesIndexees = -1;

    std::map<uint32_t, QString> FRenvoisParRessource;
    int32_t FNombreEnvoyes = 0;
    int32_t FPlusGrandeAttenteCourriels = 0;
};

} // namespace orv
