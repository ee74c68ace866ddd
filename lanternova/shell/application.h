#pragma once

class CMainFrame;

// The program's name, version and icon.
void DeclareProgram();
// Gives the lower floors their calls into the higher ones.
void ConnectUpwardCalls(CMainFrame& frame);
