#pragma once
// For tests: a file system that fails on demand, over the real one (see SystemeFichiers.h).
//
//   TSystemeFichiersEssai fs;
//   fs.EchouerAppel(TypeAppelFichier::Renommage, 1);   // the next rename fails (EIO)
//   fs.EcritureCourte(2, 10);                          // the 2nd write from now writes 10 bytes
//   fs.MourirApresOctets(100);    // a kill: 100 more bytes reach the files, then every call fails
//   fs.MourirAuAppel(TypeAppelFichier::Vidage, 1);     // a kill at the next flush
//   fs.Ressusciter();                                  // the real file system again
//
// A dead file system still releases handles (the system closes them when a process ends) and
// still lists folders; everything else fails with EIO, as the calls of a killed process never
// happen. Counts are of the calls made since the object was made (or Ressusciter).
//
// It stands for a process killed, not for a machine that stops: what was written stays in the
// system's cache either way, so a flush that passes does not wait for the disk (the tests make
// hundreds of crashes, and a real flush costs milliseconds each).

#include "data/fichier/SystemeFichiers.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <fcntl.h>

namespace orv::test {

enum class TypeAppelFichier : uint8_t { Ouverture, Ecriture, Vidage, Troncature, Renommage, Suppression, Verrouillage };

class TSystemeFichiersEssai : public TSystemeFichiers
{
public:
    // Every opening asking for reading (ALecture) or writing (AEcriture) is refused with EACCES,
    // as a file without those permissions would be (the tests may run as root, whom permissions
    // do not stop).
    void RefuserAcces(bool ALecture, bool AEcriture)
    {
        FRefusLecture = ALecture;
        FRefusEcriture = AEcriture;
    }
    // The AIeme call (1: the next one) of that kind fails; the others pass.
    void EchouerAppel(TypeAppelFichier AAppel, int AIeme) { FEchec[Indice(AAppel)] = Appels(AAppel) + AIeme; }
    // The AIeme write from now writes only AOctets bytes (0: nothing, with ENOSPC).
    void EcritureCourte(int AIeme, int64_t AOctets)
    {
        FEcritureCourte = Appels(TypeAppelFichier::Ecriture) + AIeme;
        FOctetsCourts = AOctets;
    }
    // A kill after AOctets more bytes were written: the write that crosses the bound writes up
    // to it, and every call after it fails.
    void MourirApresOctets(int64_t AOctets) { FBudget = AOctets; }
    // A kill at the AIeme call of that kind: that call and every later one fail.
    void MourirAuAppel(TypeAppelFichier AAppel, int AIeme) { FMort[Indice(AAppel)] = Appels(AAppel) + AIeme; }
    void Ressusciter()
    {
        FMorte = false;
        FBudget = -1;
        FEchec.fill(0);
        FMort.fill(0);
        FEcritureCourte = 0;
    }
    bool Morte() const { return FMorte; }
    int Appels(TypeAppelFichier AAppel) const { return FAppels[Indice(AAppel)]; }

    int Ouvrir(const QString& ANom, int AFlags, unsigned AMode) override
    {
        if (Refuser(TypeAppelFichier::Ouverture))
            return -1;
        const int acces = AFlags & O_ACCMODE;
        if ((FRefusLecture && acces != O_WRONLY) || (FRefusEcriture && acces != O_RDONLY)) {
            errno = EACCES;
            return -1;
        }
        return TSystemeFichiers::Ouvrir(ANom, AFlags, AMode);
    }
    int64_t Ecrire(int AHandle, const void* ABuffer, int64_t ACount) override
    {
        if (Refuser(TypeAppelFichier::Ecriture))
            return -1;
        int64_t n = ACount;
        if (FEcritureCourte == Appels(TypeAppelFichier::Ecriture))
            n = std::min(n, FOctetsCourts);
        if (FBudget >= 0 && n > FBudget) {
            n = FBudget;
            FMorte = true;
        }
        if (FBudget >= 0)
            FBudget -= n;
        if (n == 0) {
            errno = FMorte ? EIO : ENOSPC;
            return -1;
        }
        return TSystemeFichiers::Ecrire(AHandle, ABuffer, n);
    }
    bool Vider(int AHandle) override
    {
        return !Refuser(TypeAppelFichier::Vidage) && AHandle >= 0;
    }
    bool Tronquer(int AHandle, int64_t ATaille) override
    {
        return !Refuser(TypeAppelFichier::Troncature) && TSystemeFichiers::Tronquer(AHandle, ATaille);
    }
    bool Renommer(const QString& ASource, const QString& ACible, bool AEcraser) override
    {
        return !Refuser(TypeAppelFichier::Renommage) && TSystemeFichiers::Renommer(ASource, ACible, AEcraser);
    }
    // An exchange is a rename of the system's, counted with them.
    bool Echanger(const QString& APremier, const QString& ASecond) override
    {
        return !Refuser(TypeAppelFichier::Renommage) && TSystemeFichiers::Echanger(APremier, ASecond);
    }
    bool Supprimer(const QString& ANom) override
    {
        return !Refuser(TypeAppelFichier::Suppression) && TSystemeFichiers::Supprimer(ANom);
    }
    TypeResultatVerrou Verrouiller(int AHandle, TypeAccesPartage AAcces, TypeRefusPartage ARefus, int* AErrno) override
    {
        if (Refuser(TypeAppelFichier::Verrouillage)) {
            if (AErrno)
                *AErrno = EIO;
            return TypeResultatVerrou::Erreur;
        }
        return TSystemeFichiers::Verrouiller(AHandle, AAcces, ARefus, AErrno);
    }
    bool ViderDossier(const QString& ADossier) override { return !FMorte && !ADossier.isEmpty(); }

private:
    static size_t Indice(TypeAppelFichier AAppel) { return size_t(AAppel); }
    // Counts the call; true when it must fail (errno EIO).
    bool Refuser(TypeAppelFichier AAppel)
    {
        const size_t i = Indice(AAppel);
        const int rang = ++FAppels[i];
        if (FMort[i] != 0 && rang >= FMort[i])
            FMorte = true;
        if (FMorte || FEchec[i] == rang) {
            errno = EIO;
            return true;
        }
        return false;
    }

    static constexpr size_t NbAppels = 7;
    std::array<int, NbAppels> FAppels{};
    std::array<int, NbAppels> FEchec{};
    std::array<int, NbAppels> FMort{};
    int FEcritureCourte = 0;
    int64_t FOctetsCourts = 0;
    int64_t FBudget = -1;
    bool FMorte = false;
    bool FRefusLecture = false;
    bool FRefusEcriture = false;
};

} // namespace orv::test
