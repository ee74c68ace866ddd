#pragma once

#include "tests/support/empty_pack.h"

class CMainFrame;

// The whole program over EmptyPack's files. It shows no tips and asks for no backup unless a test says so.
class Pack : public EmptyPack {
protected:
    Pack();
    ~Pack() override;

    // Starts the program as a new process would: with nothing but what is on the disk.
    Leader& Launch(bool runSetup = false);
    // File > Exit, which must close the main window.
    void Exit();
    Leader& Restart();
    bool Running() const;
    // What the end of the process does after the window has closed.
    void EndProcess();

private:
    std::unique_ptr<CMainFrame> frame;
};
