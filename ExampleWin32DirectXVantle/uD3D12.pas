unit uD3D12;

{ Direct3D 12 declarations used by the host-side Direct3D 12 backend and runner.
  Method tables follow the vtable order of the Windows headers; methods nobody calls
  are kept as placeholder slots (names with a leading underscore) so that every later
  slot stays in place. Methods that return a record through a hidden result pointer
  (descriptor handles, heap description) take it as an explicit out parameter.
  Interface pointers inside records are plain pointers: a description or barrier names
  an object without holding a reference on it. D3D12CreateDevice is bound from
  d3d12.dll on first use. }

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}
{$MINENUMSIZE 4}

interface

uses Windows, uDXGI;

type
  D3D_FEATURE_LEVEL = UINT;
  D3D_PRIMITIVE_TOPOLOGY = UINT;
  D3D_ROOT_SIGNATURE_VERSION = UINT;
  D3D12_COMMAND_LIST_TYPE = UINT;
  D3D12_DESCRIPTOR_HEAP_TYPE = UINT;
  D3D12_RESOURCE_STATES = UINT;
  D3D12_GPU_VIRTUAL_ADDRESS = UInt64;

const
  D3D_FEATURE_LEVEL_11_0 = $B000;

  D3D_PRIMITIVE_TOPOLOGY_TRIANGLELIST = 4;
  D3D_ROOT_SIGNATURE_VERSION_1 = 1;

  D3D12_COMMAND_LIST_TYPE_DIRECT = 0;
  D3D12_COMMAND_QUEUE_FLAG_NONE = 0;
  D3D12_COMMAND_QUEUE_PRIORITY_NORMAL = 0;

  D3D12_DESCRIPTOR_HEAP_TYPE_CBV_SRV_UAV = 0;
  D3D12_DESCRIPTOR_HEAP_TYPE_RTV = 2;
  D3D12_DESCRIPTOR_HEAP_TYPE_NUM_TYPES = 4;
  D3D12_DESCRIPTOR_HEAP_FLAG_NONE = 0;
  D3D12_DESCRIPTOR_HEAP_FLAG_SHADER_VISIBLE = 1;

  D3D12_FENCE_FLAG_NONE = 0;

  D3D12_RESOURCE_STATE_PRESENT = 0;
  D3D12_RESOURCE_STATE_RENDER_TARGET = $4;
  D3D12_RESOURCE_STATE_PIXEL_SHADER_RESOURCE = $80;
  D3D12_RESOURCE_STATE_COPY_DEST = $400;
  D3D12_RESOURCE_STATE_COPY_SOURCE = $800;
  D3D12_RESOURCE_STATE_GENERIC_READ = $AC3;

  D3D12_RESOURCE_BARRIER_TYPE_TRANSITION = 0;
  D3D12_RESOURCE_BARRIER_FLAG_NONE = 0;
  D3D12_RESOURCE_BARRIER_ALL_SUBRESOURCES = $FFFFFFFF;

  D3D12_HEAP_TYPE_DEFAULT = 1;
  D3D12_HEAP_TYPE_UPLOAD = 2;
  D3D12_HEAP_TYPE_READBACK = 3;
  D3D12_CPU_PAGE_PROPERTY_UNKNOWN = 0;
  D3D12_MEMORY_POOL_UNKNOWN = 0;
  D3D12_HEAP_FLAG_NONE = 0;

  D3D12_RESOURCE_DIMENSION_BUFFER = 1;
  D3D12_RESOURCE_DIMENSION_TEXTURE2D = 3;
  D3D12_TEXTURE_LAYOUT_UNKNOWN = 0;
  D3D12_TEXTURE_LAYOUT_ROW_MAJOR = 1;
  D3D12_RESOURCE_FLAG_NONE = 0;
  D3D12_RESOURCE_FLAG_ALLOW_RENDER_TARGET = $1;

  D3D12_SRV_DIMENSION_TEXTURE2D = 4;
  D3D12_DEFAULT_SHADER_4_COMPONENT_MAPPING = $1688;
  D3D12_TEXTURE_DATA_PITCH_ALIGNMENT = 256;

  D3D12_TEXTURE_COPY_TYPE_SUBRESOURCE_INDEX = 0;
  D3D12_TEXTURE_COPY_TYPE_PLACED_FOOTPRINT = 1;

  D3D12_DESCRIPTOR_RANGE_TYPE_SRV = 0;
  D3D12_ROOT_PARAMETER_TYPE_DESCRIPTOR_TABLE = 0;
  D3D12_ROOT_PARAMETER_TYPE_32BIT_CONSTANTS = 1;
  D3D12_SHADER_VISIBILITY_VERTEX = 1;
  D3D12_SHADER_VISIBILITY_PIXEL = 5;

  D3D12_FILTER_MIN_MAG_MIP_LINEAR = $15;
  D3D12_TEXTURE_ADDRESS_MODE_CLAMP = 3;
  D3D12_COMPARISON_FUNC_ALWAYS = 8;
  D3D12_STATIC_BORDER_COLOR_TRANSPARENT_BLACK = 0;

  D3D12_ROOT_SIGNATURE_FLAG_ALLOW_INPUT_ASSEMBLER_INPUT_LAYOUT = $1;
  D3D12_ROOT_SIGNATURE_FLAG_DENY_HULL_SHADER_ROOT_ACCESS = $4;
  D3D12_ROOT_SIGNATURE_FLAG_DENY_DOMAIN_SHADER_ROOT_ACCESS = $8;
  D3D12_ROOT_SIGNATURE_FLAG_DENY_GEOMETRY_SHADER_ROOT_ACCESS = $10;

  D3D12_PRIMITIVE_TOPOLOGY_TYPE_TRIANGLE = 3;
  D3D12_INPUT_CLASSIFICATION_PER_VERTEX_DATA = 0;
  D3D12_PIPELINE_STATE_FLAG_NONE = 0;

  D3D12_BLEND_ONE = 2;
  D3D12_BLEND_SRC_ALPHA = 5;
  D3D12_BLEND_INV_SRC_ALPHA = 6;
  D3D12_BLEND_OP_ADD = 1;
  D3D12_COLOR_WRITE_ENABLE_ALL = $F;

  D3D12_FILL_MODE_SOLID = 3;
  D3D12_CULL_MODE_NONE = 1;
  D3D12_CONSERVATIVE_RASTERIZATION_MODE_OFF = 0;

  D3D12_DEPTH_WRITE_MASK_ALL = 1;
  D3D12_STENCIL_OP_KEEP = 1;

type
  D3D12_CPU_DESCRIPTOR_HANDLE = record
    ptr: SIZE_T;
  end;
  PD3D12_CPU_DESCRIPTOR_HANDLE = ^D3D12_CPU_DESCRIPTOR_HANDLE;

  D3D12_GPU_DESCRIPTOR_HANDLE = record
    ptr: UInt64;
  end;
  PD3D12_GPU_DESCRIPTOR_HANDLE = ^D3D12_GPU_DESCRIPTOR_HANDLE;

  D3D12_COMMAND_QUEUE_DESC = record
    &Type: D3D12_COMMAND_LIST_TYPE;
    Priority: Integer;
    Flags: UINT;
    NodeMask: UINT;
  end;
  PD3D12_COMMAND_QUEUE_DESC = ^D3D12_COMMAND_QUEUE_DESC;

  D3D12_DESCRIPTOR_HEAP_DESC = record
    &Type: D3D12_DESCRIPTOR_HEAP_TYPE;
    NumDescriptors: UINT;
    Flags: UINT;
    NodeMask: UINT;
  end;
  PD3D12_DESCRIPTOR_HEAP_DESC = ^D3D12_DESCRIPTOR_HEAP_DESC;

  D3D12_RESOURCE_TRANSITION_BARRIER = record
    pResource: Pointer;          // ID3D12Resource, no reference held
    Subresource: UINT;
    StateBefore: D3D12_RESOURCE_STATES;
    StateAfter: D3D12_RESOURCE_STATES;
  end;

  { 32 bytes; only transitions are used. }
  D3D12_RESOURCE_BARRIER = record
    &Type: UINT;
    Flags: UINT;
    case Integer of
      0: (Transition: D3D12_RESOURCE_TRANSITION_BARRIER);
      1: (Aliasing: array[0..1] of Pointer);
      2: (UAV: Pointer);
  end;
  PD3D12_RESOURCE_BARRIER = ^D3D12_RESOURCE_BARRIER;

  D3D12_HEAP_PROPERTIES = record
    &Type: UINT;
    CPUPageProperty: UINT;
    MemoryPoolPreference: UINT;
    CreationNodeMask: UINT;
    VisibleNodeMask: UINT;
  end;
  PD3D12_HEAP_PROPERTIES = ^D3D12_HEAP_PROPERTIES;

  { 56 bytes. }
  D3D12_RESOURCE_DESC = record
    Dimension: UINT;
    Alignment: UInt64;
    Width: UInt64;
    Height: UINT;
    DepthOrArraySize: UInt16;
    MipLevels: UInt16;
    Format: DXGI_FORMAT;
    SampleDesc: DXGI_SAMPLE_DESC;
    Layout: UINT;
    Flags: UINT;
  end;
  PD3D12_RESOURCE_DESC = ^D3D12_RESOURCE_DESC;

  D3D12_RANGE = record
    &Begin: SIZE_T;
    &End: SIZE_T;
  end;
  PD3D12_RANGE = ^D3D12_RANGE;

  D3D12_VIEWPORT = record
    TopLeftX: Single;
    TopLeftY: Single;
    Width: Single;
    Height: Single;
    MinDepth: Single;
    MaxDepth: Single;
  end;
  PD3D12_VIEWPORT = ^D3D12_VIEWPORT;

  D3D12_RECT = TRect;
  PD3D12_RECT = ^D3D12_RECT;

  D3D12_BOX = record
    left, top, front, right, bottom, back: UINT;
  end;
  PD3D12_BOX = ^D3D12_BOX;

  D3D12_VERTEX_BUFFER_VIEW = record
    BufferLocation: D3D12_GPU_VIRTUAL_ADDRESS;
    SizeInBytes: UINT;
    StrideInBytes: UINT;
  end;
  PD3D12_VERTEX_BUFFER_VIEW = ^D3D12_VERTEX_BUFFER_VIEW;

  D3D12_INDEX_BUFFER_VIEW = record
    BufferLocation: D3D12_GPU_VIRTUAL_ADDRESS;
    SizeInBytes: UINT;
    Format: DXGI_FORMAT;
  end;
  PD3D12_INDEX_BUFFER_VIEW = ^D3D12_INDEX_BUFFER_VIEW;

  D3D12_SUBRESOURCE_FOOTPRINT = record
    Format: DXGI_FORMAT;
    Width: UINT;
    Height: UINT;
    Depth: UINT;
    RowPitch: UINT;
  end;

  D3D12_PLACED_SUBRESOURCE_FOOTPRINT = record
    Offset: UInt64;
    Footprint: D3D12_SUBRESOURCE_FOOTPRINT;
  end;

  { 40 bytes. }
  D3D12_TEXTURE_COPY_LOCATION = record
    pResource: Pointer;          // ID3D12Resource, no reference held
    &Type: UINT;
    case Integer of
      0: (PlacedFootprint: D3D12_PLACED_SUBRESOURCE_FOOTPRINT);
      1: (SubresourceIndex: UINT);
  end;
  PD3D12_TEXTURE_COPY_LOCATION = ^D3D12_TEXTURE_COPY_LOCATION;

  D3D12_TEX2D_SRV = record
    MostDetailedMip: UINT;
    MipLevels: UINT;
    PlaneSlice: UINT;
    ResourceMinLODClamp: Single;
  end;

  D3D12_BUFFER_SRV = record
    FirstElement: UInt64;
    NumElements: UINT;
    StructureByteStride: UINT;
    Flags: UINT;
  end;

  { 40 bytes; only 2D textures are used. }
  D3D12_SHADER_RESOURCE_VIEW_DESC = record
    Format: DXGI_FORMAT;
    ViewDimension: UINT;
    Shader4ComponentMapping: UINT;
    case Integer of
      0: (Buffer: D3D12_BUFFER_SRV);
      1: (Texture2D: D3D12_TEX2D_SRV);
  end;
  PD3D12_SHADER_RESOURCE_VIEW_DESC = ^D3D12_SHADER_RESOURCE_VIEW_DESC;

  D3D12_DESCRIPTOR_RANGE = record
    RangeType: UINT;
    NumDescriptors: UINT;
    BaseShaderRegister: UINT;
    RegisterSpace: UINT;
    OffsetInDescriptorsFromTableStart: UINT;
  end;
  PD3D12_DESCRIPTOR_RANGE = ^D3D12_DESCRIPTOR_RANGE;

  D3D12_ROOT_DESCRIPTOR_TABLE = record
    NumDescriptorRanges: UINT;
    pDescriptorRanges: PD3D12_DESCRIPTOR_RANGE;
  end;

  D3D12_ROOT_CONSTANTS = record
    ShaderRegister: UINT;
    RegisterSpace: UINT;
    Num32BitValues: UINT;
  end;

  D3D12_ROOT_DESCRIPTOR = record
    ShaderRegister: UINT;
    RegisterSpace: UINT;
  end;

  { 32 bytes: the type, a 16-byte union at offset 8, the visibility at 24. }
  D3D12_ROOT_PARAMETER = record
    ParameterType: UINT;
    Union: record
      case Integer of
        0: (DescriptorTable: D3D12_ROOT_DESCRIPTOR_TABLE);
        1: (Constants: D3D12_ROOT_CONSTANTS);
        2: (Descriptor: D3D12_ROOT_DESCRIPTOR);
    end;
    ShaderVisibility: UINT;
  end;
  PD3D12_ROOT_PARAMETER = ^D3D12_ROOT_PARAMETER;

  D3D12_STATIC_SAMPLER_DESC = record
    Filter: UINT;
    AddressU: UINT;
    AddressV: UINT;
    AddressW: UINT;
    MipLODBias: Single;
    MaxAnisotropy: UINT;
    ComparisonFunc: UINT;
    BorderColor: UINT;
    MinLOD: Single;
    MaxLOD: Single;
    ShaderRegister: UINT;
    RegisterSpace: UINT;
    ShaderVisibility: UINT;
  end;
  PD3D12_STATIC_SAMPLER_DESC = ^D3D12_STATIC_SAMPLER_DESC;

  D3D12_ROOT_SIGNATURE_DESC = record
    NumParameters: UINT;
    pParameters: PD3D12_ROOT_PARAMETER;
    NumStaticSamplers: UINT;
    pStaticSamplers: PD3D12_STATIC_SAMPLER_DESC;
    Flags: UINT;
  end;
  PD3D12_ROOT_SIGNATURE_DESC = ^D3D12_ROOT_SIGNATURE_DESC;

  D3D12_SHADER_BYTECODE = record
    pShaderBytecode: Pointer;
    BytecodeLength: SIZE_T;
  end;

  D3D12_STREAM_OUTPUT_DESC = record
    pSODeclaration: Pointer;
    NumEntries: UINT;
    pBufferStrides: Pointer;
    NumStrides: UINT;
    RasterizedStream: UINT;
  end;

  D3D12_RENDER_TARGET_BLEND_DESC = record
    BlendEnable: BOOL;
    LogicOpEnable: BOOL;
    SrcBlend: UINT;
    DestBlend: UINT;
    BlendOp: UINT;
    SrcBlendAlpha: UINT;
    DestBlendAlpha: UINT;
    BlendOpAlpha: UINT;
    LogicOp: UINT;
    RenderTargetWriteMask: UInt8;
  end;

  D3D12_BLEND_DESC = record
    AlphaToCoverageEnable: BOOL;
    IndependentBlendEnable: BOOL;
    RenderTarget: array[0..7] of D3D12_RENDER_TARGET_BLEND_DESC;
  end;

  D3D12_RASTERIZER_DESC = record
    FillMode: UINT;
    CullMode: UINT;
    FrontCounterClockwise: BOOL;
    DepthBias: Integer;
    DepthBiasClamp: Single;
    SlopeScaledDepthBias: Single;
    DepthClipEnable: BOOL;
    MultisampleEnable: BOOL;
    AntialiasedLineEnable: BOOL;
    ForcedSampleCount: UINT;
    ConservativeRaster: UINT;
  end;

  D3D12_DEPTH_STENCILOP_DESC = record
    StencilFailOp: UINT;
    StencilDepthFailOp: UINT;
    StencilPassOp: UINT;
    StencilFunc: UINT;
  end;

  D3D12_DEPTH_STENCIL_DESC = record
    DepthEnable: BOOL;
    DepthWriteMask: UINT;
    DepthFunc: UINT;
    StencilEnable: BOOL;
    StencilReadMask: UInt8;
    StencilWriteMask: UInt8;
    FrontFace: D3D12_DEPTH_STENCILOP_DESC;
    BackFace: D3D12_DEPTH_STENCILOP_DESC;
  end;

  D3D12_INPUT_ELEMENT_DESC = record
    SemanticName: PAnsiChar;
    SemanticIndex: UINT;
    Format: DXGI_FORMAT;
    InputSlot: UINT;
    AlignedByteOffset: UINT;
    InputSlotClass: UINT;
    InstanceDataStepRate: UINT;
  end;
  PD3D12_INPUT_ELEMENT_DESC = ^D3D12_INPUT_ELEMENT_DESC;

  D3D12_INPUT_LAYOUT_DESC = record
    pInputElementDescs: PD3D12_INPUT_ELEMENT_DESC;
    NumElements: UINT;
  end;

  D3D12_CACHED_PIPELINE_STATE = record
    pCachedBlob: Pointer;
    CachedBlobSizeInBytes: SIZE_T;
  end;

  { 656 bytes. }
  D3D12_GRAPHICS_PIPELINE_STATE_DESC = record
    pRootSignature: Pointer;     // ID3D12RootSignature, no reference held
    VS: D3D12_SHADER_BYTECODE;
    PS: D3D12_SHADER_BYTECODE;
    DS: D3D12_SHADER_BYTECODE;
    HS: D3D12_SHADER_BYTECODE;
    GS: D3D12_SHADER_BYTECODE;
    StreamOutput: D3D12_STREAM_OUTPUT_DESC;
    BlendState: D3D12_BLEND_DESC;
    SampleMask: UINT;
    RasterizerState: D3D12_RASTERIZER_DESC;
    DepthStencilState: D3D12_DEPTH_STENCIL_DESC;
    InputLayout: D3D12_INPUT_LAYOUT_DESC;
    IBStripCutValue: UINT;
    PrimitiveTopologyType: UINT;
    NumRenderTargets: UINT;
    RTVFormats: array[0..7] of DXGI_FORMAT;
    DSVFormat: DXGI_FORMAT;
    SampleDesc: DXGI_SAMPLE_DESC;
    NodeMask: UINT;
    CachedPSO: D3D12_CACHED_PIPELINE_STATE;
    Flags: UINT;
  end;
  PD3D12_GRAPHICS_PIPELINE_STATE_DESC = ^D3D12_GRAPHICS_PIPELINE_STATE_DESC;

  { ID3D10Blob of d3dcommon.h. }
  ID3DBlob = interface(IUnknown)
    ['{8BA5FB08-5195-40E2-AC58-0D989C3A0102}']
    function GetBufferPointer: Pointer; stdcall;
    function GetBufferSize: SIZE_T; stdcall;
  end;
  ID3D10Blob = ID3DBlob;

  ID3D12Object = interface(IUnknown)
    ['{C4FEC28F-7966-4E95-9F94-F431CB56C3B8}']
    procedure _GetPrivateData; stdcall;
    procedure _SetPrivateData; stdcall;
    procedure _SetPrivateDataInterface; stdcall;
    procedure _SetName; stdcall;
  end;

  ID3D12DeviceChild = interface(ID3D12Object)
    ['{905DB94B-A00C-4140-9DF5-2B64CA9EA357}']
    procedure _GetDevice; stdcall;
  end;

  ID3D12Pageable = interface(ID3D12DeviceChild)
    ['{63EE58FB-1268-4835-86DA-F008CE62F0D6}']
  end;

  ID3D12RootSignature = interface(ID3D12DeviceChild)
    ['{C54A6B66-72DF-4EE8-8BE5-A946A1429214}']
  end;

  ID3D12PipelineState = interface(ID3D12Pageable)
    ['{765A30F3-F624-4C6F-A828-ACE948622445}']
    procedure _GetCachedBlob; stdcall;
  end;

  ID3D12Resource = interface(ID3D12Pageable)
    ['{696442BE-A72E-4059-BC79-5B5C98040FAD}']
    function Map(Subresource: UINT; pReadRange: PD3D12_RANGE; out ppData: Pointer): HRESULT; stdcall;
    procedure Unmap(Subresource: UINT; pWrittenRange: PD3D12_RANGE); stdcall;
    { Returns the record through a hidden pointer: taken as an out parameter. }
    procedure GetDesc(out Desc: D3D12_RESOURCE_DESC); stdcall;
    function GetGPUVirtualAddress: D3D12_GPU_VIRTUAL_ADDRESS; stdcall;
    procedure _WriteToSubresource; stdcall;
    procedure _ReadFromSubresource; stdcall;
    procedure _GetHeapProperties; stdcall;
  end;

  ID3D12CommandAllocator = interface(ID3D12Pageable)
    ['{6102DEE4-AF59-4B09-B999-B44D73F09B24}']
    function Reset: HRESULT; stdcall;
  end;

  ID3D12Fence = interface(ID3D12Pageable)
    ['{0A753DCF-C4D8-4B91-ADF6-BE5A60D95A76}']
    function GetCompletedValue: UInt64; stdcall;
    function SetEventOnCompletion(Value: UInt64; hEvent: THandle): HRESULT; stdcall;
    function Signal(Value: UInt64): HRESULT; stdcall;
  end;

  ID3D12DescriptorHeap = interface(ID3D12Pageable)
    ['{8EFB471D-616C-4F49-90F7-127BB763FA51}']
    { The three return records through a hidden pointer: take them as out parameters. }
    procedure GetDesc(out Desc: D3D12_DESCRIPTOR_HEAP_DESC); stdcall;
    procedure GetCPUDescriptorHandleForHeapStart(out Handle: D3D12_CPU_DESCRIPTOR_HANDLE); stdcall;
    procedure GetGPUDescriptorHandleForHeapStart(out Handle: D3D12_GPU_DESCRIPTOR_HANDLE); stdcall;
  end;

  ID3D12CommandList = interface(ID3D12DeviceChild)
    ['{7116D91C-E7E4-47CE-B8C6-EC8168F437E5}']
    procedure _GetType; stdcall;
  end;

  ID3D12GraphicsCommandList = interface(ID3D12CommandList)
    ['{5B160D0F-AC1B-4185-8BA8-B3AE42A5A455}']
    function Close: HRESULT; stdcall;
    function Reset(pAllocator: ID3D12CommandAllocator; pInitialState: ID3D12PipelineState): HRESULT; stdcall;
    procedure _ClearState; stdcall;
    procedure _DrawInstanced; stdcall;
    procedure DrawIndexedInstanced(IndexCountPerInstance: UINT; InstanceCount: UINT;
      StartIndexLocation: UINT; BaseVertexLocation: Integer; StartInstanceLocation: UINT); stdcall;
    procedure _Dispatch; stdcall;
    procedure _CopyBufferRegion; stdcall;
    procedure CopyTextureRegion(pDst: PD3D12_TEXTURE_COPY_LOCATION; DstX: UINT; DstY: UINT; DstZ: UINT;
      pSrc: PD3D12_TEXTURE_COPY_LOCATION; pSrcBox: PD3D12_BOX); stdcall;
    procedure _CopyResource; stdcall;
    procedure _CopyTiles; stdcall;
    procedure _ResolveSubresource; stdcall;
    procedure IASetPrimitiveTopology(PrimitiveTopology: D3D_PRIMITIVE_TOPOLOGY); stdcall;
    procedure RSSetViewports(NumViewports: UINT; pViewports: PD3D12_VIEWPORT); stdcall;
    procedure RSSetScissorRects(NumRects: UINT; pRects: PD3D12_RECT); stdcall;
    procedure OMSetBlendFactor(BlendFactor: PSingle); stdcall;
    procedure _OMSetStencilRef; stdcall;
    procedure SetPipelineState(pPipelineState: ID3D12PipelineState); stdcall;
    procedure ResourceBarrier(NumBarriers: UINT; pBarriers: PD3D12_RESOURCE_BARRIER); stdcall;
    procedure _ExecuteBundle; stdcall;
    { ppDescriptorHeaps: address of an array of ID3D12DescriptorHeap. }
    procedure SetDescriptorHeaps(NumDescriptorHeaps: UINT; ppDescriptorHeaps: Pointer); stdcall;
    procedure _SetComputeRootSignature; stdcall;
    procedure SetGraphicsRootSignature(pRootSignature: ID3D12RootSignature); stdcall;
    procedure _SetComputeRootDescriptorTable; stdcall;
    procedure SetGraphicsRootDescriptorTable(RootParameterIndex: UINT;
      BaseDescriptor: D3D12_GPU_DESCRIPTOR_HANDLE); stdcall;
    procedure _SetComputeRoot32BitConstant; stdcall;
    procedure _SetGraphicsRoot32BitConstant; stdcall;
    procedure _SetComputeRoot32BitConstants; stdcall;
    procedure SetGraphicsRoot32BitConstants(RootParameterIndex: UINT; Num32BitValuesToSet: UINT;
      pSrcData: Pointer; DestOffsetIn32BitValues: UINT); stdcall;
    procedure _SetComputeRootConstantBufferView; stdcall;
    procedure _SetGraphicsRootConstantBufferView; stdcall;
    procedure _SetComputeRootShaderResourceView; stdcall;
    procedure _SetGraphicsRootShaderResourceView; stdcall;
    procedure _SetComputeRootUnorderedAccessView; stdcall;
    procedure _SetGraphicsRootUnorderedAccessView; stdcall;
    procedure IASetIndexBuffer(pView: PD3D12_INDEX_BUFFER_VIEW); stdcall;
    procedure IASetVertexBuffers(StartSlot: UINT; NumViews: UINT; pViews: PD3D12_VERTEX_BUFFER_VIEW); stdcall;
    procedure _SOSetTargets; stdcall;
    procedure OMSetRenderTargets(NumRenderTargetDescriptors: UINT;
      pRenderTargetDescriptors: PD3D12_CPU_DESCRIPTOR_HANDLE; RTsSingleHandleToDescriptorRange: BOOL;
      pDepthStencilDescriptor: PD3D12_CPU_DESCRIPTOR_HANDLE); stdcall;
    procedure _ClearDepthStencilView; stdcall;
    procedure ClearRenderTargetView(RenderTargetView: D3D12_CPU_DESCRIPTOR_HANDLE; ColorRGBA: PSingle;
      NumRects: UINT; pRects: PD3D12_RECT); stdcall;
    procedure _ClearUnorderedAccessViewUint; stdcall;
    procedure _ClearUnorderedAccessViewFloat; stdcall;
    procedure _DiscardResource; stdcall;
    procedure _BeginQuery; stdcall;
    procedure _EndQuery; stdcall;
    procedure _ResolveQueryData; stdcall;
    procedure _SetPredication; stdcall;
    procedure _SetMarker; stdcall;
    procedure _BeginEvent; stdcall;
    procedure _EndEvent; stdcall;
    procedure _ExecuteIndirect; stdcall;
  end;

  ID3D12CommandQueue = interface(ID3D12Pageable)
    ['{0EC870A6-5D7E-4C22-8CFC-5BAAE07616ED}']
    procedure _UpdateTileMappings; stdcall;
    procedure _CopyTileMappings; stdcall;
    { ppCommandLists: address of an array of ID3D12CommandList (a graphics list is one). }
    procedure ExecuteCommandLists(NumCommandLists: UINT; ppCommandLists: Pointer); stdcall;
    procedure _SetMarker; stdcall;
    procedure _BeginEvent; stdcall;
    procedure _EndEvent; stdcall;
    function Signal(pFence: ID3D12Fence; Value: UInt64): HRESULT; stdcall;
    function Wait(pFence: ID3D12Fence; Value: UInt64): HRESULT; stdcall;
    procedure _GetTimestampFrequency; stdcall;
    procedure _GetClockCalibration; stdcall;
    procedure _GetDesc; stdcall;
  end;

  ID3D12Device = interface(ID3D12Object)
    ['{189819F1-1DB6-4B57-BE54-1821339B85F7}']
    procedure _GetNodeCount; stdcall;
    function CreateCommandQueue(pDesc: PD3D12_COMMAND_QUEUE_DESC; const riid: TGUID;
      out ppCommandQueue): HRESULT; stdcall;
    function CreateCommandAllocator(&Type: D3D12_COMMAND_LIST_TYPE; const riid: TGUID;
      out ppCommandAllocator): HRESULT; stdcall;
    function CreateGraphicsPipelineState(pDesc: PD3D12_GRAPHICS_PIPELINE_STATE_DESC; const riid: TGUID;
      out ppPipelineState): HRESULT; stdcall;
    procedure _CreateComputePipelineState; stdcall;
    function CreateCommandList(NodeMask: UINT; &Type: D3D12_COMMAND_LIST_TYPE;
      pCommandAllocator: ID3D12CommandAllocator; pInitialState: ID3D12PipelineState;
      const riid: TGUID; out ppCommandList): HRESULT; stdcall;
    procedure _CheckFeatureSupport; stdcall;
    function CreateDescriptorHeap(pDescriptorHeapDesc: PD3D12_DESCRIPTOR_HEAP_DESC; const riid: TGUID;
      out ppvHeap): HRESULT; stdcall;
    function GetDescriptorHandleIncrementSize(DescriptorHeapType: D3D12_DESCRIPTOR_HEAP_TYPE): UINT; stdcall;
    function CreateRootSignature(NodeMask: UINT; pBlobWithRootSignature: Pointer;
      BlobLengthInBytes: SIZE_T; const riid: TGUID; out ppvRootSignature): HRESULT; stdcall;
    procedure _CreateConstantBufferView; stdcall;
    procedure CreateShaderResourceView(pResource: ID3D12Resource; pDesc: PD3D12_SHADER_RESOURCE_VIEW_DESC;
      DestDescriptor: D3D12_CPU_DESCRIPTOR_HANDLE); stdcall;
    procedure _CreateUnorderedAccessView; stdcall;
    { pDesc: a D3D12_RENDER_TARGET_VIEW_DESC or nil for the default view. }
    procedure CreateRenderTargetView(pResource: ID3D12Resource; pDesc: Pointer;
      DestDescriptor: D3D12_CPU_DESCRIPTOR_HANDLE); stdcall;
    procedure _CreateDepthStencilView; stdcall;
    procedure _CreateSampler; stdcall;
    procedure _CopyDescriptors; stdcall;
    procedure _CopyDescriptorsSimple; stdcall;
    procedure _GetResourceAllocationInfo; stdcall;
    procedure _GetCustomHeapProperties; stdcall;
    { pOptimizedClearValue: a D3D12_CLEAR_VALUE or nil. }
    function CreateCommittedResource(pHeapProperties: PD3D12_HEAP_PROPERTIES; HeapFlags: UINT;
      pDesc: PD3D12_RESOURCE_DESC; InitialResourceState: D3D12_RESOURCE_STATES;
      pOptimizedClearValue: Pointer; const riidResource: TGUID; out ppvResource): HRESULT; stdcall;
    procedure _CreateHeap; stdcall;
    procedure _CreatePlacedResource; stdcall;
    procedure _CreateReservedResource; stdcall;
    procedure _CreateSharedHandle; stdcall;
    procedure _OpenSharedHandle; stdcall;
    procedure _OpenSharedHandleByName; stdcall;
    procedure _MakeResident; stdcall;
    procedure _Evict; stdcall;
    function CreateFence(InitialValue: UInt64; Flags: UINT; const riid: TGUID; out ppFence): HRESULT; stdcall;
    procedure _GetDeviceRemovedReason; stdcall;
    procedure _GetCopyableFootprints; stdcall;
    procedure _CreateQueryHeap; stdcall;
    procedure _SetStablePowerState; stdcall;
    procedure _CreateCommandSignature; stdcall;
    procedure _GetResourceTiling; stdcall;
    procedure _GetAdapterLuid; stdcall;
  end;

  { D3D12SerializeRootSignature of d3d12.dll; ppErrorBlob may be nil. }
  TD3D12SerializeRootSignature = function(pRootSignature: PD3D12_ROOT_SIGNATURE_DESC;
    Version: D3D_ROOT_SIGNATURE_VERSION; out ppBlob: ID3DBlob; ppErrorBlob: Pointer): HRESULT; stdcall;

const
  IID_ID3DBlob: TGUID = '{8BA5FB08-5195-40E2-AC58-0D989C3A0102}';
  IID_ID3D12Device: TGUID = '{189819F1-1DB6-4B57-BE54-1821339B85F7}';
  IID_ID3D12CommandQueue: TGUID = '{0EC870A6-5D7E-4C22-8CFC-5BAAE07616ED}';
  IID_ID3D12CommandAllocator: TGUID = '{6102DEE4-AF59-4B09-B999-B44D73F09B24}';
  IID_ID3D12GraphicsCommandList: TGUID = '{5B160D0F-AC1B-4185-8BA8-B3AE42A5A455}';
  IID_ID3D12DescriptorHeap: TGUID = '{8EFB471D-616C-4F49-90F7-127BB763FA51}';
  IID_ID3D12Fence: TGUID = '{0A753DCF-C4D8-4B91-ADF6-BE5A60D95A76}';
  IID_ID3D12Resource: TGUID = '{696442BE-A72E-4059-BC79-5B5C98040FAD}';
  IID_ID3D12RootSignature: TGUID = '{C54A6B66-72DF-4EE8-8BE5-A946A1429214}';
  IID_ID3D12PipelineState: TGUID = '{765A30F3-F624-4C6F-A828-ACE948622445}';

{ Loads d3d12.dll on the first call; without it (or without the entry) the result is
  HRESULT_FROM_WIN32(ERROR_MOD_NOT_FOUND) or (ERROR_PROC_NOT_FOUND). pAdapter: nil for
  the default adapter. }
function D3D12CreateDevice(pAdapter: IUnknown; MinimumFeatureLevel: D3D_FEATURE_LEVEL;
  const riid: TGUID; out ppDevice): HRESULT;

implementation

type
  TD3D12CreateDevice = function(pAdapter: IUnknown; MinimumFeatureLevel: D3D_FEATURE_LEVEL;
    const riid: TGUID; out ppDevice): HRESULT; stdcall;

var
  D3D12Module: HMODULE = 0;
  D3D12CreateDeviceEntry: TD3D12CreateDevice = nil;

function D3D12CreateDevice(pAdapter: IUnknown; MinimumFeatureLevel: D3D_FEATURE_LEVEL;
  const riid: TGUID; out ppDevice): HRESULT;
begin
  Pointer(ppDevice) := nil;
  if not Assigned(D3D12CreateDeviceEntry) then
  begin
    if D3D12Module = 0 then
      D3D12Module := LoadLibraryA('d3d12.dll');
    if D3D12Module = 0 then
      Exit(HRESULT($8007007E));
    D3D12CreateDeviceEntry := TD3D12CreateDevice(GetProcAddress(D3D12Module, 'D3D12CreateDevice'));
    if not Assigned(D3D12CreateDeviceEntry) then
      Exit(HRESULT($8007007F));
  end;
  Result := D3D12CreateDeviceEntry(pAdapter, MinimumFeatureLevel, riid, ppDevice);
end;

end.
